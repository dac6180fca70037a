// The browsing window's five layouts in one table: the layout button, its
// container of media panels, the sub window's mini-map panel and cells, the
// value kept as "SHEET" in the settings file, the panel count N and the
// cues of the button. Every routine that works per layout loops over it.
//
// The panels of layout N are ImageN_1 ... ImageN_N; in the fixed order of
// all 31 panels (Image1_1, Image2_1, Image2_2, Image4_1 ... Image16_16) they
// start at position N - 1. The mini-map cells ShapeN_k follow the panels.
#pragma once

#include <array>

#include "platform/vcl/Types.h"

class TMainForm1;
class TSubForm1;
class TShineSpeedButton;
class TPanel;
class TShape;
class TGKitMultimediaPlay;

namespace layouts {

struct Layout {
  int panels;         // N, files a page
  int sheet;          // the "SHEET" value, 1 to 5
  const char* voice;  // the button's voice
  // The button's click effect falls back on the system's default sound
  // when the file cannot be played.
  bool clickWithDefault;
};

constexpr int kLayoutCount = 5;
inline constexpr std::array<Layout, kLayoutCount> kLayouts{{
    {1, 1, "Vo_m01.wav", false},
    {2, 2, "Vo_m02.wav", true},
    {4, 3, "Vo_m03.wav", true},
    {8, 4, "Vo_m04.wav", true},
    {16, 5, "Vo_m05.wav", true},
}};

// Position of panel 1 of the layout of `panels` in the fixed order of all 31.
constexpr int FirstPanelPosition(int panels) { return panels - 1; }

// The window parts of layout `layout` (0 to 4, the index in kLayouts).
TShineSpeedButton* Button(const TMainForm1& form, int layout);
TPanel* Container(const TMainForm1& form, int layout);
// Panel k (1 to N) of the layout.
TGKitMultimediaPlay* MediaPanel(const TMainForm1& form, int layout, int k);
TPanel* MiniMapPanel(const TSubForm1& form, int layout);
// Mini-map cell k (1 to N) of the layout.
TShape* MiniMapCell(const TSubForm1& form, int layout, int k);

// The page count P of the layout as the page-count routine last left it:
// FileCount for one panel a page, Pages2 ... Pages16 for the others.
int PageCount(const TMainForm1& form, int layout);
// Runs the layout button's click handler, as a click would after setting
// the button down.
void ClickButton(TMainForm1& form, int layout);

// The layout whose button is down, testing the buttons from 1 to 16
// panels; -1 when none is (never between two handlers).
int CurrentLayout(const TMainForm1& form);
// The layout of a "SHEET" value; -1 for a value outside 1 to 5.
int LayoutOfSheet(int sheet);
// The layout of `panels` panels a page; -1 for any other count.
int LayoutOfPanels(int panels);

// In the layouts of 2 to 16 panels the selected panel's background is blue
// and every other panel's black; the page fill and the panel press write
// them, the full-screen viewer finds the selection by them.
constexpr TColor kSelectedPanelColor = clBlue;
constexpr TColor kUnselectedPanelColor = clBlack;

}  // namespace layouts
