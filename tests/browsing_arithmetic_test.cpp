// Page counts, page steps, counter texts, navigation states and the
// viewer's wrap-or-stop step, as plain integers.
#include <gtest/gtest.h>

#include "app/Browsing.h"
#include "app/Layouts.h"

namespace {

using namespace browsing;

struct PageCountCase {
  int files, panels, pages;
};

TEST(BrowsingArithmetic, PageCountsAddAPageForARemainder) {
  // Division rounded up: 16 files at 16 a page fill one page, and 17 need a second for the one
  // left over. No files means no pages, not one empty page.
  const PageCountCase cases[] = {
      {0, 1, 0},  {0, 16, 0}, {1, 1, 1},   {1, 2, 1},    {1, 16, 1},   {2, 2, 1},  {3, 2, 2},
      {10, 1, 10}, {10, 2, 5}, {10, 4, 3},  {10, 8, 2},   {10, 16, 1},  {16, 16, 1}, {17, 16, 2},
      {8, 8, 1},  {9, 8, 2},  {100000, 16, 6250}, {100001, 16, 6251},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PageCount(c.files, c.panels), c.pages) << c.files << " files, " << c.panels << " a page";
}

TEST(BrowsingArithmetic, PageStepsMoveByOneLayoutOfPanels) {
  // Pages count from 1 and files from 0, so page 3 with 8 panels starts at (3 - 1) * 8 = 16.
  EXPECT_EQ(FirstIndex(1, 4), 0);
  EXPECT_EQ(FirstIndex(3, 8), 16);
  EXPECT_EQ(FirstIndex(10, 1), 9);

  const PagePosition first = FirstPage();
  EXPECT_EQ(first.pageNo, 1);
  EXPECT_EQ(first.fileIndex, 0);

  struct StepCase {
    PagePosition from;
    int panels;
    PagePosition next, previous;
  };
  // A step moves the page by one and the index by the number of panels, without stopping at an
  // end. Going back from page 1 gives page 0 and index -1, as the first row shows, so the caller
  // has to know whether a step is possible.
  const StepCase cases[] = {
      {{1, 0}, 1, {2, 1}, {0, -1}},
      {{2, 4}, 4, {3, 8}, {1, 0}},
      {{3, 16}, 8, {4, 24}, {2, 8}},
      {{2, 16}, 16, {3, 32}, {1, 0}},
  };
  for (const auto& c : cases) {
    const PagePosition n = NextPage(c.from, c.panels);
    const PagePosition p = PreviousPage(c.from, c.panels);
    EXPECT_EQ(n.pageNo, c.next.pageNo);
    EXPECT_EQ(n.fileIndex, c.next.fileIndex);
    EXPECT_EQ(p.pageNo, c.previous.pageNo);
    EXPECT_EQ(p.fileIndex, c.previous.fileIndex);
  }
}

TEST(BrowsingArithmetic, LastPageStartsAtTheLastPagesFirstFile) {
  struct LastCase {
    int files, panels, pageNo, fileIndex;
  };
  const LastCase cases[] = {
      {10, 1, 10, 9}, {10, 4, 3, 8}, {5, 4, 2, 4}, {16, 16, 1, 0}, {17, 16, 2, 16}, {3, 2, 2, 2},
  };
  for (const auto& c : cases) {
    // Feeds PageCount's result into LastPage. Five files at 4 a page make 2 pages, and the last
    // starts at (2 - 1) * 4 = 4, although it holds a single file.
    const PagePosition last = LastPage(PageCount(c.files, c.panels), c.panels);
    EXPECT_EQ(last.pageNo, c.pageNo) << c.files << "/" << c.panels;
    EXPECT_EQ(last.fileIndex, c.fileIndex) << c.files << "/" << c.panels;
  }
}

TEST(BrowsingArithmetic, CounterTexts) {
  struct TextCase {
    int pageNo, pages, files;
    const char* page;
    const char* file;
  };
  // An empty list is still on page 1, yet it reads "0/0" and not "1/0". "File" takes its plural
  // from 2 upwards, so 0 and 1 share the singular; "Page" does not change.
  const TextCase cases[] = {
      {1, 0, 0, "0/0 Page", "0 File"},     {1, 1, 1, "1/1 Page", "1 File"},
      {1, 1, 2, "1/1 Page", "2 Files"},    {3, 12, 12, "3/12 Page", "12 Files"},
      {2, 3, 10, "2/3 Page", "10 Files"},  {6250, 6250, 100000, "6250/6250 Page", "100000 Files"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PageCounterText(c.pageNo, c.pages, c.files), c.page);
    EXPECT_EQ(FileCounterText(c.files), c.file);
  }
}

TEST(BrowsingArithmetic, NavigationButtonsFollowThePage) {
  struct NavCase {
    int pageNo, pages, files;
    NavigationButtons enabled;
  };
  // The first two flags go back and the last two forward. For the empty list, page 1 of 0, the
  // forward pair must be off too, so comparing the page with the count for inequality would not
  // do.
  const NavCase cases[] = {
      {1, 0, 0, {false, false, false, false}},  // empty list
      {1, 1, 1, {false, false, false, false}},  // one page
      {1, 2, 5, {false, false, true, true}},    // first of two
      {2, 2, 5, {true, true, false, false}},    // last of two
      {2, 3, 10, {true, true, true, true}},     // in the middle
      {10, 10, 10, {true, true, false, false}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EnabledButtons(c.pageNo, c.pages, c.files), c.enabled) << c.pageNo << "/" << c.pages;
}

TEST(BrowsingArithmetic, StepIndexWrapsOrStopsAtTheEnds) {
  struct StepCase {
    int index, count, delta;
    bool loop;
    int result;
    bool stopped;
  };
  // At index 4 of 5, a step of +1 stays at 4 and reports a stop, or goes to 0 when looping. A list
  // of one that loops lands on itself, and that is not a stop.
  const StepCase cases[] = {
      {0, 5, +1, false, 1, false}, {3, 5, +1, false, 4, false}, {4, 5, +1, false, 4, true},
      {4, 5, +1, true, 0, false},  {1, 5, -1, false, 0, false}, {0, 5, -1, false, 0, true},
      {0, 5, -1, true, 4, false},  {0, 1, +1, true, 0, false},  {0, 1, -1, false, 0, true},
      {0, 1, +1, false, 0, true},
  };
  for (const auto& c : cases) {
    bool stopped = !c.stopped;  // the step must write it either way
    EXPECT_EQ(StepIndex(c.index, c.count, c.delta, c.loop, &stopped), c.result)
        << c.index << " of " << c.count << " by " << c.delta << (c.loop ? " looping" : "");
    EXPECT_EQ(stopped, c.stopped) << c.index << " of " << c.count << " by " << c.delta;
  }
  // The flag is optional: a caller that does not care passes a null pointer.
  EXPECT_EQ(StepIndex(2, 5, +1, false, nullptr), 3);
}

TEST(BrowsingArithmetic, LayoutTableKeepsTheFixedPanelOrder) {
  // Adds up the panels of the layouts passed so far, which is where the next layout's first panel
  // must stand.
  int position = 0;
  for (const layouts::Layout& layout : layouts::kLayouts) {
    EXPECT_EQ(layouts::FirstPanelPosition(layout.panels), position) << layout.panels << " panels";
    position += layout.panels;
    // The distance from the start of the table is the layout's index, and looking it up by sheet
    // must give the same number.
    EXPECT_EQ(layouts::LayoutOfSheet(layout.sheet), &layout - layouts::kLayouts.data());
  }
  // The total over the table, as 1 + 2 + 4 + 8 + 16 gives. A layout added or resized changes it.
  EXPECT_EQ(position, 31);
  // Sheets with no layout give -1, which callers must check before using the result as an index.
  for (int sheet : {0, 6, -1}) EXPECT_EQ(layouts::LayoutOfSheet(sheet), -1);
}

}  // namespace
