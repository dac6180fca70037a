/*
 * Translates a layout number into the window parts, page count and click handler that belong to
 * it. The tables hold pointers to members, not to objects, so they are constant and each accessor
 * applies its entry to the form it is given. The accessors test no range: `layout` must be 0 to 4.
 * The searches at the end go the other way, from a button, sheet or panel count to the layout
 * number, and give -1 when nothing matches.
 */
#include "app/Layouts.h"

#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "platform/vcl/ShineSpeedButton.h"

namespace layouts {

namespace {

// Entry i here and in the tables below belongs to kLayouts[i]; a change of order there must be
// made in all of them.
constexpr TShineSpeedButton* TMainForm1::*kButtons[kLayoutCount] = {
    &TMainForm1::SSButton1, &TMainForm1::SSButton2, &TMainForm1::SSButton3, &TMainForm1::SSButton4,
    &TMainForm1::SSButton5};
constexpr TPanel* TMainForm1::*kContainers[kLayoutCount] = {
    &TMainForm1::ImagePanel1, &TMainForm1::ImagePanel2, &TMainForm1::ImagePanel3, &TMainForm1::ImagePanel4,
    &TMainForm1::ImagePanel5};
constexpr TPanel* TSubForm1::*kMiniMapPanels[kLayoutCount] = {
    &TSubForm1::Panel1, &TSubForm1::Panel2, &TSubForm1::Panel3, &TSubForm1::Panel4, &TSubForm1::Panel5};
// The mini-map cells in the fixed order of the media panels.
#define ORVANTA_CELL_MEMBER(N, K) &TSubForm1::Shape##N##_##K,
// Expanded from the same list as the media panels, so a cell and its panel share one position.
constexpr TShape* TSubForm1::*kMiniMapCells[] = {ORVANTA_MEDIA_PANELS(ORVANTA_CELL_MEMBER)};
#undef ORVANTA_CELL_MEMBER
// With one panel a page there are as many pages as files, so the first entry is the file count
// itself.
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
  // Panel 3 of the 4-panel layout: 3 + 3 - 1 = 5, which is Image4_3, after the three panels of the
  // smaller layouts and two of its own.
  return form.AllMediaPanels()[static_cast<size_t>(FirstPanelPosition(kLayouts[layout].panels) + k - 1)];
}

TPanel* MiniMapPanel(const TSubForm1& form, int layout) { return form.*kMiniMapPanels[layout]; }

TShape* MiniMapCell(const TSubForm1& form, int layout, int k) {
  return form.*kMiniMapCells[FirstPanelPosition(kLayouts[layout].panels) + k - 1];
}

int PageCount(const TMainForm1& form, int layout) { return form.*kPageCounts[layout]; }

void ClickButton(TMainForm1& form, int layout) { (form.*kClickHandlers[layout])(nullptr); }

// A result of -1 must be caught before it is used as an index in the accessors above.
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

// 8 panels give layout 3; 3 panels match no entry and give -1.
int LayoutOfPanels(int panels) {
  for (int layout = 0; layout < kLayoutCount; ++layout)
    if (kLayouts[layout].panels == panels) return layout;
  return -1;
}

}  // namespace layouts
