// The page fill and the page-count routine of the browsing window: the
// current page's files into the current layout's panels, then the counts,
// the counters and the page buttons.
#include <QString>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/Browsing.h"
#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/ProgressBar.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/win/FileNameText.h"

namespace {

// The first `n` panels of a layout and the list entries from `first` on
// that they are about to be given, for the decode-ahead.
std::vector<std::pair<TGKitMultimediaPlay*, QString>> PageLoads(const TMainForm1& form, int layout, int n, int first) {
  std::vector<std::pair<TGKitMultimediaPlay*, QString>> loads;
  for (int k = 1; k <= n && first + k - 1 < form.FileCount; ++k)
    loads.emplace_back(layouts::MediaPanel(form, layout, k), win::FileNameToWide(form.FileListBox1->Items()[first + k - 1]));
  return loads;
}

}  // namespace

std::string TMainForm1::BlankImagePath() const { return AppDir + "Black.bmp"; }

void TMainForm1::Button4Click(TObject*) {
  // 1. The bar starts empty.
  ProgressBar1->SetPosition(0);
  // 2. The layout whose button is down (tested from 1 to 16 panels).
  const int layout = layouts::CurrentLayout(*this);
  if (layout >= 0) {
    const int n = layouts::kLayouts[static_cast<size_t>(layout)].panels;
    // Decode-ahead: this page's panels and their list entries are handed to
    // the media layer before the first panel is written, so that each write
    // below takes a ready result.
    PrepareFileNames(PageLoads(*this, layout, n, FileIndex));

    // 3. One bar step a panel.
    ProgressBar1->SetMax(n);
    // 4. The first panel marked as the selection, before anything loads.
    if (n > 1) {
      for (int k = 1; k <= n; ++k) MarkPanel(layout, k, k == 1);
    }
    // 5. Remember the page's first index.
    const int savedIndex = FileIndex;
    // 6. Each panel in order.
    for (int k = 1; k <= n; ++k) {
      TGKitMultimediaPlay* panel = layouts::MediaPanel(*this, layout, k);
      // 6.1 and 6.2: a panel that cannot show its file shows the blank image.
      try {
        LoadPagePanel(panel, k == 1, n == 1);
      } catch (const std::exception&) {
        panel->SetFileName(win::FileNameToWide(BlankImagePath()));
        if (k == 1) {
          SelMediaType = 0;
          SelFileName.clear();
        }
      }
      // 6.3 The bar moves whether the panel loaded or not.
      ProgressBar1->StepIt();
      // 6.4 The index walks the page and comes back to its first file.
      if (n > 1) FileIndex = k < n ? FileIndex + 1 : savedIndex;
    }
    // Decode-ahead: the next page's panels and entries, to be ready while this page stands.
    PrepareFileNames(PageLoads(*this, layout, n, FileIndex + n));
  }
  // 7. Counts, counters and page buttons; then the sub window.
  Button5Click(nullptr);
  Button6Click(nullptr);
}

void TMainForm1::LoadPagePanel(TGKitMultimediaPlay* panel, bool first, bool onePanelLayout) {
  panel->SetHint(std::string());
  // The one-panel layout has no bound test: the empty list fails at the read.
  if (!onePanelLayout && FileIndex >= FileCount) {
    panel->SetFileName(win::FileNameToWide(BlankImagePath()));
    return;
  }
  panel->SetFileName(win::FileNameToWide(FileListBox1->Items()[FileIndex]));
  if (first) {
    SelMediaType = panel->MediaType();
    SelFileName = win::WideToFileName(panel->FileName());
  }
}

void TMainForm1::Button5Click(TObject*) {
  // 1. The files.
  FileCount = FileListBox1->Items().Count();
  // 2. The page counts of the multi-panel layouts.
  Pages2 = browsing::PageCount(FileCount, 2);
  Pages4 = browsing::PageCount(FileCount, 4);
  Pages8 = browsing::PageCount(FileCount, 8);
  Pages16 = browsing::PageCount(FileCount, 16);
  const int layout = layouts::CurrentLayout(*this);
  const int pages = layout < 0 ? FileCount : layouts::PageCount(*this, layout);
  // 3. and 4. The counters ("0/0 Page" for an empty list, step 7).
  SLabel3->SetCaption(browsing::PageCounterText(PageNo, pages, FileCount));
  SLabel2->SetCaption(browsing::FileCounterText(FileCount));
  // 5. to 7. The page buttons.
  const browsing::NavigationButtons enabled = browsing::EnabledButtons(PageNo, pages, FileCount);
  SSButton14->SetEnabled(enabled.last);
  SSButton13->SetEnabled(enabled.next);
  SSButton11->SetEnabled(enabled.first);
  SSButton12->SetEnabled(enabled.previous);
  if (FileCount == 0) {
    SelMediaType = 0;
    SelFileName.clear();
  }
}
