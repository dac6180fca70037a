// The page fill, the page counts and counters, the page and layout buttons
// over real folders of real pictures, in every layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Browsing.h"
#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ProgressBar.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "tests/support/BrowsingTest.h"

namespace {

using testing_support::BrowsingTest;
using testing_support::Click;
using testing_support::WriteBrokenFile;
using testing_support::WritePictures;

// Indexed by layout number, 0 to 4, the same number that ChooseLayout and the layouts functions
// take; so layout 3 is the page of eight panels. Keep the order, since the tests loop over the
// numbers and look up the panel count here.
constexpr int kLayoutPanels[] = {1, 2, 4, 8, 16};

// ExpectPage holds for folders in which every file loads: it wants a file name in each listed
// panel and media type 1 for the selection. Tests with broken files therefore make their own
// checks.
class PageFill : public BrowsingTest {
 protected:
  // Checks the whole page as it must stand on `pageNo` with `names` listed.
  void ExpectPage(int layout, const std::vector<std::string>& names, int pageNo) {
    const int n = kLayoutPanels[layout];
    const int count = static_cast<int>(names.size());
    const int pages = browsing::PageCount(count, n);
    SCOPED_TRACE("layout of " + std::to_string(n) + ", " + std::to_string(count) + " files, page " +
                 std::to_string(pageNo));
    TMainForm1& m = *MainForm1;
    EXPECT_EQ(m.PageNo, pageNo);
    // FileIndex is the zero-based place in the list of the page's first file: page 3 of four
    // panels starts at (3 - 1) * 4 = 8.
    EXPECT_EQ(m.FileIndex, (pageNo - 1) * n);
    EXPECT_EQ(m.FileCount, count);
    // These four counts must be right whichever layout is showing, because they depend on the
    // length of the list alone.
    EXPECT_EQ(m.Pages2, browsing::PageCount(count, 2));
    EXPECT_EQ(m.Pages4, browsing::PageCount(count, 4));
    EXPECT_EQ(m.Pages8, browsing::PageCount(count, 8));
    EXPECT_EQ(m.Pages16, browsing::PageCount(count, 16));
    EXPECT_EQ(m.SLabel3->Caption(),
              count == 0 ? "0/0 Page" : std::to_string(pageNo) + "/" + std::to_string(pages) + " Page");
    // Zero files take the singular too: "0 File", "1 File", "2 Files".
    EXPECT_EQ(m.SLabel2->Caption(), std::to_string(count) + (count > 1 ? " Files" : " File"));
    // An empty folder stands on page 1 with both directions off. Ten files in fours make three
    // pages, so page 2 has both directions on.
    const bool back = count > 0 && pageNo > 1, forward = count > 0 && pageNo < pages;
    EXPECT_EQ(m.SSButton11->Enabled(), back);
    EXPECT_EQ(m.SSButton12->Enabled(), back);
    EXPECT_EQ(m.SSButton13->Enabled(), forward);
    EXPECT_EQ(m.SSButton14->Enabled(), forward);
    // The bar ends full by panels, not by files: a four-panel page that holds only two files still
    // finishes at 4 of 4.
    EXPECT_EQ(m.ProgressBar1->Max(), n);
    EXPECT_EQ(m.ProgressBar1->Position(), n);
    for (int k = 1; k <= n; ++k) {
      // Panels count from 1 and the list from 0, so panel 3 on page 2 of four panels shows index 4
      // + 3 - 1 = 6. An index past the end of the list must give the blank image.
      const int index = (pageNo - 1) * n + k - 1;
      EXPECT_EQ(PanelFile(layout, k), index < count ? names[index] : Blank()) << "panel " << k;
      // The single panel is left out because its fill sets neither a panel colour nor a mini-map
      // cell, which a test further down checks on its own.
      if (n > 1) {
        EXPECT_EQ(layouts::MediaPanel(m, layout, k)->BackColor(), k == 1 ? 0xFF0000 : 0) << "panel " << k;
        EXPECT_EQ(layouts::MiniMapCell(*SubForm1, layout, k)->Brush().Style(), k == 1 ? bsSolid : bsClear);
      }
    }
    // Each fill selects the page's first panel anew, so turning a page moves the selection to that
    // page's first file.
    EXPECT_EQ(m.SelMediaType, count > 0 ? 1 : 0);
    EXPECT_EQ(m.SelFileName, count > 0 ? names[(pageNo - 1) * n] : std::string());
    for (int other = 0; other < layouts::kLayoutCount; ++other)
      EXPECT_EQ(layouts::Container(m, other)->Visible(), other == layout);
  }
};

// The layout is the number from 0 to 4, not the count of panels; files is how many pictures the
// folder gets.
struct CountCase {
  int layout;
  int files;
};

class EveryLayout : public PageFill, public ::testing::WithParamInterface<CountCase> {};

// 0, 1, N, N + 1 and 10 files in every layout: each page from first to last
// by the next button, back by previous, then last and first.
TEST_P(EveryLayout, PagesCountersAndButtonsTellTheTruth) {
  const CountCase c = GetParam();
  const std::vector<std::string> names = WritePictures(Dir(), c.files);
  BootAndBrowse();
  // The layout comes first, so that choosing the folder fills its first page in the layout under
  // test.
  ChooseLayout(c.layout);
  ChooseFolder(Dir());
  ExpectPage(c.layout, names, 1);
  const int pages = std::max(1, browsing::PageCount(c.files, kLayoutPanels[c.layout]));
  // With ten files in fours, next visits pages 2 and 3, then previous visits 2 and 1.
  for (int page = 2; page <= pages; ++page) {
    Click(MainForm1->SSButton13);
    ExpectPage(c.layout, names, page);
  }
  for (int page = pages - 1; page >= 1; --page) {
    Click(MainForm1->SSButton12);
    ExpectPage(c.layout, names, page);
  }
  // On a single page the first and last buttons are disabled, so there is no jump to try.
  if (pages > 1) {
    Click(MainForm1->SSButton14);
    ExpectPage(c.layout, names, pages);
    Click(MainForm1->SSButton11);
    ExpectPage(c.layout, names, 1);
  }
  // A disabled button takes no clicks.
  Click(MainForm1->SSButton12);
  ExpectPage(c.layout, names, 1);
}

// One panel gives the counts 0, 1, 1, 2 and 10, and the repeated 1 is dropped. That leaves four
// cases there and five in each other layout, 24 in all.
std::vector<CountCase> CountCases() {
  std::vector<CountCase> cases;
  for (int layout = 0; layout < 5; ++layout)
    for (int files : {0, 1, kLayoutPanels[layout], kLayoutPanels[layout] + 1, 10}) {
      // Cases are added layout by layout, so if the last one belongs to another layout, this
      // layout has none yet and the search can be skipped.
      const bool seen = !cases.empty() && cases.back().layout == layout &&
                        std::any_of(cases.begin(), cases.end(),
                                    [&](const CountCase& c) { return c.layout == layout && c.files == files; });
      if (!seen) cases.push_back({layout, files});
    }
  return cases;
}

// GoogleTest needs a unique name for each case, such as Panels4Files10, which is why CountCases
// must not return the same pair twice.
INSTANTIATE_TEST_SUITE_P(Counts, EveryLayout, ::testing::ValuesIn(CountCases()),
                         [](const ::testing::TestParamInfo<CountCase>& info) {
                           return "Panels" + std::to_string(kLayoutPanels[info.param.layout]) + "Files" +
                                  std::to_string(info.param.files);
                         });

TEST_F(PageFill, AFailingFileShowsTheBlankImageInItsOwnPanelOnlyInEveryPositionOfASixteenPage) {
  std::vector<std::string> names = WritePictures(Dir(), 16);
  BootAndBrowse();
  ChooseLayout(4);
  ChooseFolder(Dir());
  for (int failing = 1; failing <= 16; ++failing) {
    SCOPED_TRACE("failing panel " + std::to_string(failing));
    const std::string path = Dir() + "/" + names[failing - 1];
    const std::string good = path + ".keep";
    // The good picture waits under another name and comes back at the end of the round, so each
    // round has exactly one failing file.
    std::filesystem::rename(path, good);
    WriteBrokenFile(path);
    Click(MainForm1->SSButton5);  // the same layout again: page 1 filled anew
    for (int k = 1; k <= 16; ++k)
      EXPECT_EQ(PanelFile(4, k), k == failing ? Blank() : names[k - 1]) << "panel " << k;
    // Only a failure in panel 1 costs the selection; it does not pass on to the next file that
    // loads.
    EXPECT_EQ(MainForm1->SelMediaType, failing == 1 ? 0 : 1);
    EXPECT_EQ(MainForm1->SelFileName, failing == 1 ? std::string() : names[0]);
    // The first panel keeps its selected colour even when it shows the blank image and nothing is
    // selected.
    EXPECT_EQ(layouts::MediaPanel(*MainForm1, 4, 1)->BackColor(), 0xFF0000);
    EXPECT_EQ(MainForm1->FileIndex, 0);
    std::filesystem::remove(path);
    std::filesystem::rename(good, path);
  }
}

// The first and the third file fail, in every layout.
TEST_F(PageFill, FailingFirstAndThirdPanelsInEveryLayout) {
  std::vector<std::string> names = WritePictures(Dir(), 5);
  WriteBrokenFile(Dir() + "/" + names[0]);
  WriteBrokenFile(Dir() + "/" + names[2]);
  BootAndBrowse();
  ChooseFolder(Dir());
  for (int layout = 0; layout < 5; ++layout) {
    SCOPED_TRACE("layout " + std::to_string(kLayoutPanels[layout]));
    ChooseLayout(layout);
    const int n = kLayoutPanels[layout];
    for (int k = 1; k <= n; ++k) {
      const int index = k - 1;
      // Five files with the first and third broken: in the layout of eight, panels 1, 3, 6, 7 and
      // 8 are blank. The test for 5 and above also keeps names[index] within the list.
      const bool blank = index == 0 || index == 2 || index >= 5;
      EXPECT_EQ(PanelFile(layout, k), blank ? Blank() : names[index]) << "panel " << k;
    }
    EXPECT_EQ(MainForm1->SelMediaType, 0);
    EXPECT_EQ(MainForm1->SelFileName, "");
    if (n > 1) EXPECT_EQ(layouts::MediaPanel(*MainForm1, layout, 1)->BackColor(), 0xFF0000);
  }
}

TEST_F(PageFill, AOnePanelFillTouchesNoColourAndNoMiniMapCell) {
  WritePictures(Dir(), 3);
  BootAndBrowse();
  ChooseFolder(Dir());
  // Neither this colour nor the cross style is one that the multi-panel fills set, so any write by
  // the fill would show.
  MainForm1->Image1_1->SetBackColor(0x123456);
  SubForm1->Shape1_1->Brush().SetStyle(bsCross);
  Click(MainForm1->SSButton13);
  EXPECT_EQ(MainForm1->Image1_1->BackColor(), 0x123456);
  EXPECT_EQ(SubForm1->Shape1_1->Brush().Style(), bsCross);
  // The index moved from 0 to 1, which proves that a fill did take place while the colour and the
  // cell stayed as they were.
  EXPECT_EQ(MainForm1->FileIndex, 1);
}

// Every panel of the filled layout loses its hint, those past the end of the
// list and those whose file fails included; no panel of another layout does.
TEST_F(PageFill, AFillEmptiesTheHintsOfItsOwnLayoutOnly) {
  const std::vector<std::string> names = WritePictures(Dir(), 3);
  WriteBrokenFile(Dir() + "/" + names[1]);
  BootAndBrowse();
  ChooseFolder(Dir());
  for (int layout = 0; layout < 5; ++layout) {
    SCOPED_TRACE("layout " + std::to_string(kLayoutPanels[layout]));
    // All panels of all layouts get the hint again before each change, since the round before
    // emptied one layout's hints.
    for (TGKitMultimediaPlay* p : MainForm1->AllMediaPanels()) p->SetHint(" left over");
    ChooseLayout(layout);
    for (int other = 0; other < 5; ++other)
      for (int k = 1; k <= kLayoutPanels[other]; ++k)
        EXPECT_EQ(layouts::MediaPanel(*MainForm1, other, k)->Hint(), other == layout ? "" : " left over")
            << "layout " << kLayoutPanels[other] << " panel " << k;
  }
}

TEST_F(PageFill, ALayoutChangeShowsItsContainersAndEmptiesTheOtherLayoutsPanels) {
  const std::vector<std::string> names = WritePictures(Dir(), 20);
  BootAndBrowse();
  ChooseFolder(Dir());
  ChooseLayout(3);
  Click(MainForm1->SSButton13);
  Click(MainForm1->SSButton13);
  // Two steps of eight reach page 3, so the first layout change below has to bring both the page
  // and the index back to the start.
  ASSERT_EQ(MainForm1->FileIndex, 16);
  for (int layout = 0; layout < 5; ++layout) {
    SCOPED_TRACE("layout " + std::to_string(kLayoutPanels[layout]));
    ChooseLayout(layout);
    EXPECT_EQ(MainForm1->PageNo, 1);
    EXPECT_EQ(MainForm1->FileIndex, 0);
    for (int other = 0; other < 5; ++other) {
      EXPECT_EQ(layouts::Container(*MainForm1, other)->Visible(), other == layout);
      EXPECT_EQ(layouts::MiniMapPanel(*SubForm1, other)->Visible(), other == layout);
      for (int k = 1; k <= kLayoutPanels[other]; ++k) {
        // Panels of the layouts not showing hold no file name at all, which differs from the blank
        // image that a filled layout uses for an empty place.
        const std::string expected =
            other != layout ? std::string() : (k - 1 < 20 ? names[k - 1] : Blank());
        EXPECT_EQ(PanelFile(other, k), expected) << "layout " << kLayoutPanels[other] << " panel " << k;
      }
    }
  }
}

}  // namespace
