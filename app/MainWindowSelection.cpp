// The browsing window's panel selection: the press on a media panel, the
// double-click that opens its file, and the refresh of the sub window that
// names the selected file, its folder and its kind.
#include <QString>

#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "app/SoundCues.h"
#include "app/SubWindow1.h"
#include "app/SubWindowText.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/win/FileNameText.h"
#include "platform/win/Shell.h"
#include "platform/win/SoundCall.h"

namespace {

constexpr int kImage = 1;

}  // namespace

bool TMainForm1::ShowsBlankImage(const TGKitMultimediaPlay& panel) const {
  return panel.FileName() == win::FileNameToWide(BlankImagePath());
}

void TMainForm1::MarkPanel(int layout, int k, bool selected) {
  layouts::MediaPanel(*this, layout, k)->SetBackColor(selected ? layouts::kSelectedPanelColor : layouts::kUnselectedPanelColor);
  layouts::MiniMapCell(*SubForm1, layout, k)->Brush().SetStyle(selected ? bsSolid : bsClear);
}

void TMainForm1::MarkSelectedPanel(int layout, int k) {
  const int n = layouts::kLayouts[static_cast<size_t>(layout)].panels;
  if (n < 2) return;  // the single panel is always the selection
  for (int other = 1; other <= n; ++other)
    if (other != k) MarkPanel(layout, other, false);
  MarkPanel(layout, k, true);
}

void TMainForm1::PressPanel(int layout, int k, TShiftState shift) {
  TGKitMultimediaPlay* panel = layouts::MediaPanel(*this, layout, k);
  // 1. and 2. A blank panel selects nothing; it only voids a double-click.
  if (ShowsBlankImage(*panel)) {
    IgnoreDblClick = 1;
    return;
  }
  IgnoreDblClick = 0;
  // 4. The click effect, with the default sound when it cannot play.
  PlayClickEffect("Se_02.wav", SND_ASYNC);
  // 5. The blue frame and the solid cell.
  MarkSelectedPanel(layout, k);
  // 6. to 8. The selection, and the sub window naming it.
  SelMediaType = panel->MediaType();
  SelFileName = win::WideToFileName(panel->FileName());
  Button6Click(nullptr);
  // 9. The right button brings the sub window back.
  if (shift.Contains(ssRight)) SubForm1->Show();
}

#define ORVANTA_DEFINE_PRESS(N, K)                                                                       \
  void TMainForm1::Image##N##_##K##MouseDown(TObject*, TMouseButton, TShiftState shift, int, int) { \
    PressPanel(layouts::LayoutOfPanels(N), K, shift);                                                          \
  }
ORVANTA_MEDIA_PANELS(ORVANTA_DEFINE_PRESS)
#undef ORVANTA_DEFINE_PRESS

void TMainForm1::Image1_1DblClick(TObject*) {
  // 1. The double-click on a blank panel does nothing.
  if (IgnoreDblClick != 0) {
    IgnoreDblClick = 0;
    return;
  }
  // 2. and 3. The voice, then the file the sub window names.
  PlayVoice("Vo_m17.wav");
  OpenPath = SelectedFilePath(*SubForm1);
  // 4. The shell opens it; a failure is the desktop's to report.
  ShellExecuteA(Handle(), "OPEN", OpenPath.c_str(), "", "", SW_SHOW);
}

void TMainForm1::Button6Click(TObject*) {
  TSubForm1& sub = *SubForm1;
  // 1. to 3. Kind, file name and folder.
  sub.SLabel2->SetCaption(sub_window::KindText(SelMediaType));
  sub.SLabel4->SetCaption(sub_window::BareName(SelFileName, PathDelim));
  sub.SLabel6->SetCaption(FileListBox1->Directory());
  // 4. The buttons that fit the kind.
  const bool known = sub.SLabel2->Caption() != sub_window::kUnknownKind;
  const bool image = known && SelMediaType == kImage;
  // 5. An empty list leaves nothing to act on.
  const bool anyFile = FileCount != 0;
  if (!anyFile) sub.SLabel4->SetCaption("");
  sub.SSButton1->SetEnabled(known && anyFile);
  sub.SSButton6->SetEnabled(known && anyFile);
  sub.SSButton4->SetEnabled(image && anyFile);
  sub.SSButton5->SetEnabled(image && anyFile);
  // 6. A drive root without its closing separator.
  sub.SLabel6->SetCaption(sub_window::FolderLabelText(sub.SLabel6->Caption(), PathDelim));
}
