/*
 * Plain integer arithmetic and text building on the arguments alone: no state is kept between
 * calls, so the caller must keep page number, page count and file index in step.
 */
#include "app/Browsing.h"

namespace browsing {

int PageCount(int fileCount, int panels) {
  if (fileCount <= 0) return 0;
  // Needs `panels` above 0, as it divides. 9 files at 4 a page: 9 / 4 = 2, and the remainder 1
  // adds the third page.
  return fileCount / panels + (fileCount % panels != 0 ? 1 : 0);
}

int FirstIndex(int pageNo, int panels) { return (pageNo - 1) * panels; }

PagePosition FirstPage() { return {1, 0}; }

PagePosition PreviousPage(PagePosition from, int panels) { return {from.pageNo - 1, from.fileIndex - panels}; }

PagePosition NextPage(PagePosition from, int panels) { return {from.pageNo + 1, from.fileIndex + panels}; }

PagePosition LastPage(int pages, int panels) { return {pages, pages * panels - panels}; }

std::string PageCounterText(int pageNo, int pages, int fileCount) {
  if (fileCount == 0) return "0/0 Page";
  return std::to_string(pageNo) + "/" + std::to_string(pages) + " Page";
}

std::string FileCounterText(int fileCount) {
  return std::to_string(fileCount) + (fileCount > 1 ? " Files" : " File");
}

NavigationButtons EnabledButtons(int pageNo, int pages, int fileCount) {
  if (fileCount == 0) return {false, false, false, false};
  const bool forward = pageNo != pages;
  const bool backward = pageNo != 1;
  return {backward, backward, forward, forward};
}

int StepIndex(int index, int count, int delta, bool loop, bool* stopped) {
  if (stopped) *stopped = false;
  const int next = index + delta;
  // With 12 files, +1 from index 11 gives 12, outside the list: 0 with the loop, 11 and stopped
  // without. An empty list stops even with the loop on.
  if (next >= 0 && next < count) return next;
  if (loop && count > 0) return delta > 0 ? 0 : count - 1;
  if (stopped) *stopped = true;
  return index;
}

}  // namespace browsing
