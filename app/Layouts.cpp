#include "app/Layouts.h"

#include "app/MainWindow1.h"
#include "platform/vcl/ShineSpeedButton.h"

namespace layouts {

namespace {

constexpr TShineSpeedButton* TMainForm1::*kButtons[kLayoutCount] = {
    &TMainForm1::SSButton1, &TMainForm1::SSButton2, &TMainForm1::SSButton3, &TMainForm1::SSButton4,
    &TMainForm1::SSButton5};
constexpr TPanel* TMainForm1::*kContainers[kLayoutCount] = {
    &TMainForm1::ImagePanel1, &TMainForm1::ImagePanel2, &TMainForm1::ImagePanel3, &TMainForm1::ImagePanel4,
    &TMainForm1::ImagePanel5};
constexpr int TMainForm1::*kPageCounts[kLayoutCount] = {&TMainForm1::FileCount, &TMainForm1::Pages2,
                                                         &TMainForm1::Pages4, &TMainForm1::Pages8,
                                                         &TMainForm1::Pages16};
constexpr void (TMainForm1::*kClickHandlers[kLayoutCount])(TObject*) = {
    &TMainForm1::SSButton1Click, &TMainForm1::SSButton2Click, &TMainForm1::SSButton3Click,
    &TMainForm1::SSButton4Click, &TMainForm1::SSButton5Click};

}  // namespace

TShineSpeedButton* Button(const TMainForm1& form, int layout) { return form.*kButtons[layout]; }

TPanel* Container(const TMainForm1& form, int layout) { return form.*kContainers[layout]; }

TGKitMultimediaPlay* MediaPanel(const TMainForm1& form, int layout, int k) {
  return form.AllMediaPanels()[static_cast<size_t>(FirstPanelPosition(kLayouts[layout].panels) + k - 1)];
}

int PageCount(const TMainForm1& form, int layout) { return form.*kPageCounts[layout]; }

void ClickButton(TMainForm1& form, int layout) { (form.*kClickHandlers[layout])(nullptr); }

int CurrentLayout(const TMainForm1& form) {
  for (int layout = 0; layout < kLayoutCount; ++layout)
    if (Button(form, layout)->Down()) return layout;
  return -1;
}

int LayoutOfSheet(int sheet) {
  for (int layout = 0; layout < kLayoutCount; ++layout)
    if (kLayouts[layout].sheet == sheet) return layout;
  return -1;
}

}  // namespace layouts
