/*
 * Runs the browsing window itself: its first showing, closing, dragging, sizing and window
 * buttons. The two sliders set the window's height and width, and FormResize computes the 4-, 8-
 * and 16-panel grids from that size and the width of the left pane. Panel5Resize ends in
 * FormResize, because a wider pane leaves less room for the grids. The selection that FormShow
 * records is taken from the panels, so they must be filled before the window is first shown.
 */
#include "app/MainWindow1.h"

#include "app/Layouts.h"
#include "app/SoundCues.h"
#include "app/SubWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/DragArea.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/TrackBar.h"
#include "platform/win/FileNameText.h"
#include "platform/win/SoundCall.h"

TMainForm1* MainForm1 = nullptr;

TMainForm1::TMainForm1(TComponent* owner) : TForm(owner) {
  ReadFormDescription([this] { CreateComponents(); });
}

TMainForm1::~TMainForm1() = default;

// The macro turns the panel list into the array's initialisers. The pointers are read from the
// members at each call, so they are null until the components have been created.
std::array<TGKitMultimediaPlay*, kMediaPanelCount> TMainForm1::AllMediaPanels() const {
#define ORVANTA_LIST_PANEL(N, K) Image##N##_##K,
  return {ORVANTA_MEDIA_PANELS(ORVANTA_LIST_PANEL)};
#undef ORVANTA_LIST_PANEL
}

// ------------------------------------------------------------- the window

void TMainForm1::FormClose(TObject*, TCloseAction&) {
  // Closing goes back to the title window and takes the sub window along.
  TitleForm1->Show();
  SubForm1->Close();
}

void TMainForm1::FormShow(TObject*) {
  // The first selection is set up once. Shown is written last, so if a step below throws, the next
  // showing runs it all again.
  if (Shown != 0) return;
  const int layout = layouts::CurrentLayout(*this);
  if (layout >= 0) {
    TGKitMultimediaPlay* first = layouts::MediaPanel(*this, layout, 1);
    // A blank first panel (an empty list, or a first file that failed to
    // load) shows nothing to select, as the page fill itself has it.
    if (ShowsBlankImage(*first)) {
      // Type 0 with an empty name stands for no selection.
      SelMediaType = 0;
      SelFileName.clear();
    } else {
      SelMediaType = first->MediaType();
      // The panel holds a wide name, while SelFileName is kept in the narrow form of the file
      // list.
      SelFileName = win::WideToFileName(first->FileName());
    }
  }
  Button6Click(nullptr);
  Shown = 1;
}

// Only the hit test is taken out here; whatever RouteHitTest does not handle must reach the base
// class, or the form would lose its other messages.
void TMainForm1::Dispatch(TMessage& message) {
  if (!vcl::RouteHitTest(message, [this](TMessage& m) { WMNCHitTest(m); })) TForm::Dispatch(message);
}

// Windows then treats the spot as a title bar, so the window can be dragged by it.
void TMainForm1::WMNCHitTest(TMessage& message) { vcl::AnswerAsCaption(message); }

// ------------------------------------------- grid layout and window size

void TMainForm1::FormResize(TObject*) {
  // A minimised window matches neither test and leaves the sliders as they were. Maximised, they
  // are off, since they would resize a window that fills the screen.
  if (WindowState() == wsNormal) {
    TrackBar1->SetEnabled(true);
    TrackBar2->SetEnabled(true);
  } else if (WindowState() == wsMaximized) {
    TrackBar1->SetEnabled(false);
    TrackBar2->SetEnabled(false);
  }
  // Half and quarter sizes, rounded down. A height of 624 gives hH 300 and qH 150; a width of 802
  // with a pane of 200 gives hW 300 and qW 150.
  const int hH = (Height() - 24) / 2;
  const int qH = (Height() - 24) / 4;
  const int hW = (Width() - Panel5->Width() - 2) / 2;
  const int qW = (Width() - Panel5->Width() - 2) / 4;

  Image2_1->SetHeight(hH);

  // The 4-, 8- and 16-panel grids, one after the other, by the layout
  // table's panel order (row by row): in each, the heights and tops first,
  // then the widths and lefts.
  const int halves[] = {0, hH}, rowTops[] = {0, qH + 1, hH, hH + qH};
  // With qW 150 and hW 300 the four columns start at 0, 151, 300 and 450; the row tops are formed
  // in the same way.
  const int halfLefts[] = {0, hW}, columnLefts[] = {0, qW + 1, hW, hW + qW};
  // Borrows the offset arrays above by pointer, so a Grid is good only inside this function.
  struct Grid {
    int layout, columns, height, width;
    const int* tops;   // by row; row 1 keeps its creation value
    const int* lefts;  // by column; column 1 keeps its creation value
  };
  // The first number is the index in kLayouts: 2, 3 and 4 are the layouts of 4, 8 and 16 panels,
  // in 2, 2 and 4 rows.
  const Grid grids[] = {{2, 2, hH, hW, halves, halfLefts},
                        {3, 4, hH, qW, halves, columnLefts},
                        {4, 4, qH, qW, rowTops, columnLefts}};
  for (const Grid& grid : grids) {
    const int n = layouts::kLayouts[static_cast<size_t>(grid.layout)].panels;
    for (int k = 0; k < n; ++k) {
      TGKitMultimediaPlay* p = layouts::MediaPanel(*this, grid.layout, k + 1);
      p->SetHeight(grid.height);
      // k counts from 0, though MediaPanel counts from 1. In the 16-panel grid k = 6 is row 6 / 4
      // = 1 and, in the loop below, column 6 % 4 = 2.
      if (k >= grid.columns) p->SetTop(grid.tops[k / grid.columns]);
    }
    for (int k = 0; k < n; ++k) {
      TGKitMultimediaPlay* p = layouts::MediaPanel(*this, grid.layout, k + 1);
      p->SetWidth(grid.width);
      if (k % grid.columns != 0) p->SetLeft(grid.lefts[k % grid.columns]);
    }
  }
}

void TMainForm1::Panel5Resize(TObject*) {
  const std::pair<TShineSpeedButton*, TShineSpeedButton*> pairs[] = {
      {SSButton12, SSButton13}, {SSButton18, SSButton22}, {SSButton19, SSButton20}};
  for (const auto& [left, right] : pairs) {
    // Each pair shares the width of Panel2: at 200 both buttons are 100 wide and the right one
    // starts at 104. Left must be sized first, as right is placed by its width.
    left->SetWidth(Panel2->Width() / 2);
    right->SetWidth(Panel2->Width() / 2);
    right->SetLeft(left->Width() + 4);
  }
  FormResize(nullptr);
}

void TMainForm1::TrackBar1Change(TObject*) { SetHeight(TrackBar1->Position()); }

void TMainForm1::TrackBar2Change(TObject*) {
  SetWidth(TrackBar2->Position());
  // The width is read back after the change: at 650 the title is hidden, at 651 it shows.
  SLabel1->SetVisible(Width() > 650);
}

// ------------------------------------ window buttons, Return, sound toggles

void TMainForm1::SSButton21Click(TObject*) {
  // SND_ASYNC returns at once, so the click does not hold up the closing; SND_NODEFAULT keeps
  // silent if the sound is not found.
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_m06.wav");
  Close();
}

void TMainForm1::SSButton9Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_m06.wav");
  Close();
}

void TMainForm1::SSButton7Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_m08.wav");
  SetWindowState(wsMinimized);
}

void TMainForm1::SSButton8Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_m07.wav");
  // Decided by the window's actual state, not by the caption, which is set afterwards to match: □
  // for normal, ◇ for maximised.
  if (WindowState() == wsMaximized) {
    SetWindowState(wsNormal);
    SSButton8->SetCaption("□");
  } else {
    SetWindowState(wsMaximized);
    SSButton8->SetCaption("◇");
  }
}

// Only sounds the click; this handler stores no setting.
void TMainForm1::SSButton19Click(TObject*) { PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT); }

void TMainForm1::SSButton20Click(TObject*) { PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT); }
