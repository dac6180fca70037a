// The arithmetic of browsing a file list page by page, without any window:
// page counts, where a page starts, the four page steps, the counter texts,
// which navigation buttons may be pressed, and the full-screen viewer's step
// that wraps round or stops at an end of the list.
//
// A layout shows `panels` files a page (1, 2, 4, 8 or 16); pages are counted
// from 1 and file indexes from 0.
#pragma once

#include <string>

namespace browsing {

// Pages needed for `fileCount` files: a remainder adds one page; no files
// give 0 pages. With one panel a page this is `fileCount` itself.
int PageCount(int fileCount, int panels);

// The index of the file in the first panel of page `pageNo`.
int FirstIndex(int pageNo, int panels);

// Where a page step lands.
struct PagePosition {
  int pageNo;
  int fileIndex;
};
// The four page steps. They test no bounds: the navigation buttons that
// call them are disabled wherever a step would leave the list.
PagePosition FirstPage();
PagePosition PreviousPage(PagePosition from, int panels);
PagePosition NextPage(PagePosition from, int panels);
// `pages` is the page count of the layout: the last page is `pages`, and
// its first file `pages` * `panels` - `panels`.
PagePosition LastPage(int pages, int panels);

// "3/12 Page"; "0/0 Page" for an empty list.
std::string PageCounterText(int pageNo, int pages, int fileCount);
// "0 File", "1 File", "2 Files".
std::string FileCounterText(int fileCount);

// Which of the four navigation buttons may be pressed on page `pageNo` of
// `pages`: first and previous not on page 1, next and last not on the last
// page, none while the list is empty.
struct NavigationButtons {
  bool first;
  bool previous;
  bool next;
  bool last;
  bool operator==(const NavigationButtons&) const = default;
};
NavigationButtons EnabledButtons(int pageNo, int pages, int fileCount);

// One step of `delta` (+1 forward, -1 backward) from `index` in a list of
// `count` files. Inside the list it moves; at an end it wraps round to the
// other end when `loop` is on, and otherwise stays where it is and sets
// `*stopped` (which it clears in every other case; `stopped` may be null).
int StepIndex(int index, int count, int delta, bool loop, bool* stopped);

}  // namespace browsing
