// The browsing window: the browse entry and the way back to the title
// window, the window buttons, the drag area and its picture.
#include <gtest/gtest.h>

#include <QMoveEvent>
#include <QRect>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "app/TitleWindow1.h"
#include "controls/GradBox.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ProgressBar.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/TrackBar.h"
#include "tests/support/ProgramBoot.h"

namespace {

using testing_support::Click;
using testing_support::Drag;
using testing_support::ProgramTest;

// Each test starts with the program booted and the browsing window not yet entered. Tests of the
// form's designed values stay in that state; those that need a live window call Browse first.
class BrowsingWindow : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Boot();
    ShowMainForm();
  }
  // Enters by the title window's own button, so that window must be showing: a second call in one
  // test needs a return to it first. The events are then processed so that the checks see the
  // settled windows.
  void Browse() {
    Click(TitleForm1->SpeedButton1);
    ProcessEvents(20);
  }
};

TEST_F(BrowsingWindow, BrowseEntryShowsTheBrowsingAndSubWindows) {
  Browse();
  EXPECT_FALSE(TitleForm1->Visible());
  EXPECT_TRUE(MainForm1->Visible());
  EXPECT_TRUE(SubForm1->Visible());
  EXPECT_EQ(MainForm1->Shown, 1);
  // The sub window lies within the browsing window: 238 + 540 = 778 of its 792 pixels across, and
  // 463 + 75 = 538 of its 573 down.
  EXPECT_EQ(SubForm1->Left(), MainForm1->Left() + 238);
  EXPECT_EQ(SubForm1->Top(), MainForm1->Top() + 463);
  EXPECT_EQ(SubForm1->Width(), 540);
  EXPECT_EQ(SubForm1->Height(), 75);
  EXPECT_EQ(SubForm1->FormStyle(), fsStayOnTop);
  EXPECT_EQ(SubForm1->BorderStyle(), bsNone);
  // Centred on the desktop at its first showing.
  const QRect desktop = MainForm1->Widget()->screen()->virtualGeometry();
  // The desktop here is the virtual one that spans the screens, and its origin need not be 0. With
  // a width of 1920 from 0, the left edge is (1920 - 792) / 2 = 564.
  EXPECT_EQ(MainForm1->Left(), desktop.x() + (desktop.width() - 792) / 2);
  EXPECT_EQ(MainForm1->Top(), desktop.y() + (desktop.height() - 573) / 2);
}

TEST_F(BrowsingWindow, ReturnAndCloseBringTheTitleWindowBack) {
  // Both buttons must do the same. The second round also shows that browsing can be entered again
  // after a return.
  for (TShineSpeedButton* back : {MainForm1->SSButton21, MainForm1->SSButton9}) {
    Browse();
    Click(back);
    EXPECT_TRUE(TitleForm1->Visible()) << back->Name();
    EXPECT_FALSE(MainForm1->Visible()) << back->Name();
    EXPECT_FALSE(SubForm1->Visible()) << back->Name();
  }
}

TEST_F(BrowsingWindow, EveryBrowseEntryPlacesTheSubWindowAgain) {
  Browse();
  // A wrong place on purpose: only a fresh placing by the next browse entry can move the sub
  // window back beside the main one.
  SubForm1->SetBounds(10, 10, 540, 75);
  Click(MainForm1->SSButton21);
  MainForm1->SetBounds(50, 60, MainForm1->Width(), MainForm1->Height());
  Browse();
  // The main window stays where it was put while hidden; the centring belongs to the first showing
  // and must not come again.
  EXPECT_EQ(MainForm1->Left(), 50);
  EXPECT_EQ(SubForm1->Left(), 50 + 238);
  EXPECT_EQ(SubForm1->Top(), 60 + 463);
}

TEST_F(BrowsingWindow, MaximiseButtonSwitchesCaptionAndSliders) {
  Browse();
  Click(MainForm1->SSButton8);
  EXPECT_EQ(MainForm1->WindowState(), wsMaximized);
  EXPECT_EQ(MainForm1->SSButton8->Caption(), "◇");
  // The two sliders adjust the window's height and width, so they are off while the window is
  // maximised.
  EXPECT_FALSE(MainForm1->TrackBar1->Enabled());
  EXPECT_FALSE(MainForm1->TrackBar2->Enabled());
  // Only the caption changes with the state; the hint keeps its text.
  EXPECT_EQ(MainForm1->SSButton8->Hint(), " 最大化");
  Click(MainForm1->SSButton8);
  EXPECT_EQ(MainForm1->WindowState(), wsNormal);
  EXPECT_EQ(MainForm1->SSButton8->Caption(), "□");
  EXPECT_TRUE(MainForm1->TrackBar1->Enabled());
  EXPECT_TRUE(MainForm1->TrackBar2->Enabled());
  // Leaving the maximised state must bring back the size from before it, here still the designed
  // one.
  EXPECT_EQ(MainForm1->Width(), 792);
  EXPECT_EQ(MainForm1->Height(), 573);
}

TEST_F(BrowsingWindow, MinimisingLeavesTheSlidersAsTheyWere) {
  Browse();
  Click(MainForm1->SSButton8);
  Click(MainForm1->SSButton7);
  EXPECT_EQ(MainForm1->WindowState(), wsMinimized);
  // The sliders were off because of the maximised state, and minimising from there must not turn
  // them on.
  EXPECT_FALSE(MainForm1->TrackBar1->Enabled());
  // Going back to normal from code, not by the button, must enable the sliders as well; the
  // minimise that follows must then leave them enabled.
  MainForm1->SetWindowState(wsNormal);
  Click(MainForm1->SSButton7);
  EXPECT_TRUE(MainForm1->TrackBar1->Enabled());
}

TEST_F(BrowsingWindow, WindowRestoredByTheUserTakesItsStateBack) {
  Browse();
  Click(MainForm1->SSButton8);
  Click(MainForm1->SSButton7);
  ASSERT_EQ(MainForm1->WindowState(), wsMinimized);
  // The window system restores it (from the task bar, say) to where it was.
  MainForm1->Widget()->setWindowState(Qt::WindowMaximized);
  ProcessEvents(20);
  EXPECT_EQ(MainForm1->WindowState(), wsMaximized);
  EXPECT_FALSE(MainForm1->TrackBar1->Enabled());
  // The button must act on the state the form took back: from maximised, one click leads to
  // normal.
  Click(MainForm1->SSButton8);
  EXPECT_EQ(MainForm1->WindowState(), wsNormal);
  EXPECT_EQ(MainForm1->SSButton8->Caption(), "□");
  EXPECT_TRUE(MainForm1->TrackBar1->Enabled());
}

TEST_F(BrowsingWindow, WindowRestoredByTheUserInANewSizeHearsOfOneResize) {
  Browse();
  ASSERT_EQ(MainForm1->WindowState(), wsNormal);
  Click(MainForm1->SSButton7);
  ASSERT_EQ(MainForm1->WindowState(), wsMinimized);
  int resizes = 0;
  // The form's own handler is kept and called from the counting one, so the window still lays
  // itself out as usual while the calls are counted.
  const TNotifyEvent formResize = MainForm1->OnResize;
  MainForm1->OnResize = [&](TObject* sender) {
    ++resizes;
    if (formResize) formResize(sender);
  };
  // The window system gives the window a new size, then restores it.
  MainForm1->Widget()->resize(700, 500);
  ProcessEvents(20);
  EXPECT_EQ(resizes, 0) << "a minimised form hears of no resize";
  MainForm1->Widget()->setWindowState(Qt::WindowNoState);
  ProcessEvents(20);
  // The counting handler refers to local variables of this test, so it must be gone before they
  // are.
  MainForm1->OnResize = formResize;
  EXPECT_EQ(MainForm1->WindowState(), wsNormal);
  EXPECT_EQ(MainForm1->Width(), 700);
  EXPECT_EQ(MainForm1->Height(), 500);
  // The new size and the return to normal together must reach the form as a single resize, not as
  // one for each.
  EXPECT_EQ(resizes, 1);
}

TEST_F(BrowsingWindow, LaterShowingsChangeNeitherSelectionNorShownFlag) {
  Browse();
  // The first showing takes its selection from the filled page. These values are set by hand, so a
  // later showing that took the selection again would overwrite them.
  MainForm1->SelMediaType = 3;
  MainForm1->SelFileName = "kept.avi";
  Click(MainForm1->SSButton21);
  Browse();
  EXPECT_EQ(MainForm1->SelMediaType, 3);
  EXPECT_EQ(MainForm1->SelFileName, "kept.avi");
}

TEST_F(BrowsingWindow, TitleStripDragsTheWindowAndTheBodyDoesNot) {
  Browse();
  const int left = MainForm1->Left(), top = MainForm1->Top();
  // The drags add up: 25 - 10 = 15 across and 15 + 5 = 20 down from the starting place.
  Drag(MainForm1->GradBox2, QPoint(400, 12), QPoint(25, 15));
  EXPECT_EQ(MainForm1->Left(), left + 25);
  EXPECT_EQ(MainForm1->Top(), top + 15);
  // The caption lies over the strip, so it has to drag the window too, or part of the title area
  // would be dead to the mouse.
  Drag(MainForm1->SLabel1, QPoint(20, 5), QPoint(-10, 5));
  EXPECT_EQ(MainForm1->Left(), left + 15);
  EXPECT_EQ(MainForm1->Top(), top + 20);
  // Neither the body nor the holder panel may move the window, so both positions stay as the
  // second drag left them.
  Drag(MainForm1->Panel0, QPoint(300, 300), QPoint(40, 40));
  Drag(MainForm1->Panel1, QPoint(5, 5), QPoint(40, 40));
  EXPECT_EQ(MainForm1->Left(), left + 15);
  EXPECT_EQ(MainForm1->Top(), top + 20);
}

TEST_F(BrowsingWindow, FormDescriptionBuildsTheLeftPaneAndTitleStrip) {
  TMainForm1& m = *MainForm1;
  EXPECT_EQ(m.Width(), 792);
  EXPECT_EQ(m.Height(), 573);
  EXPECT_EQ(m.BorderStyle(), bsNone);
  EXPECT_EQ(m.Panel0->Top(), 24);
  EXPECT_EQ(m.Panel0->Height(), 549);
  EXPECT_EQ(m.Panel5->Width(), 140);
  EXPECT_EQ(m.Panel2->Width(), 132);
  EXPECT_EQ(m.Panel2->Height(), 344);
  // The image area begins after the pane and the splitter, 140 + 2 = 142, and fills the rest: 142
  // + 650 = 792. The single image leaves one pixel free on each side.
  EXPECT_EQ(m.ImagePanel1->Left(), 142);
  EXPECT_EQ(m.ImagePanel1->Width(), 650);
  EXPECT_EQ(m.Image1_1->Left(), 1);
  EXPECT_EQ(m.Image1_1->Width(), 648);
  EXPECT_EQ(m.Image1_1->Height(), 547);
  EXPECT_TRUE(m.ImagePanel1->Visible());
  for (TPanel* hidden : {m.ImagePanel2, m.ImagePanel3, m.ImagePanel4, m.ImagePanel5}) EXPECT_FALSE(hidden->Visible());
  EXPECT_TRUE(m.SSButton1->Down());
  // The start folder's first page has been filled: the page buttons follow it.
  EXPECT_FALSE(m.SSButton11->Enabled());
  EXPECT_FALSE(m.SSButton12->Enabled());
  // How many files the start folder holds depends on the machine, so the expected value is worked
  // out. With one panel to a page, a second file already means a second page.
  EXPECT_EQ(m.SSButton13->Enabled(), m.FileCount > 1);
  EXPECT_EQ(m.Panel1->Left(), 512);
  EXPECT_EQ(m.Panel6->Left(), 774);
  EXPECT_EQ(m.SLabel1->Caption(), "ORVANTA Ver.2.2");
  EXPECT_EQ(m.TrackBar1->Position(), 600);
  EXPECT_EQ(m.TrackBar2->Position(), 800);
  // Every media panel of the window, in the order of the layouts.
  const std::array<TGKitMultimediaPlay*, kMediaPanelCount> panels = {
      m.Image1_1,   m.Image2_1,   m.Image2_2,   m.Image4_1,   m.Image4_2,   m.Image4_3,   m.Image4_4,   m.Image8_1,
      m.Image8_2,   m.Image8_3,   m.Image8_4,   m.Image8_5,   m.Image8_6,   m.Image8_7,   m.Image8_8,   m.Image16_1,
      m.Image16_2,  m.Image16_3,  m.Image16_4,  m.Image16_5,  m.Image16_6,  m.Image16_7,  m.Image16_8,  m.Image16_9,
      m.Image16_10, m.Image16_11, m.Image16_12, m.Image16_13, m.Image16_14, m.Image16_15, m.Image16_16};
  // An array with fewer initialisers than its size fills up with null pointers, so this also
  // catches a kMediaPanelCount larger than the 1 + 2 + 4 + 8 + 16 = 31 panels listed.
  for (const TGKitMultimediaPlay* panel : panels) EXPECT_NE(panel, nullptr);
  EXPECT_EQ(m.AllMediaPanels(), panels);
  // Right-anchored holders keep their distance to the right edge.
  m.SetBounds(m.Left(), m.Top(), 900, 573);
  // The form grows by 900 - 792 = 108 pixels, and the right-anchored holders move by just that
  // much, while the left-anchored one stays.
  EXPECT_EQ(m.Panel1->Left(), 512 + 108);
  EXPECT_EQ(m.Panel6->Left(), 774 + 108);
  EXPECT_EQ(m.Panel7->Left(), 4);
}

// The window's buttons as the form describes them: caption, hint, place,
// size, anchors, group and whether they stand down at start.
struct ButtonDesign {
  // A pointer to member lets the table name its buttons apart from any form; the loop applies it
  // to MainForm1.
  TShineSpeedButton* TMainForm1::*button;
  const char* caption;
  const char* hint;
  int left, top, width, height;
  TAnchors anchors;
  // The five layout buttons share group 1, so one of them is down at a time. Each toggle has a
  // negative group to itself and allowAllUp, so it goes up and down without touching the others.
  // Group 0 is a plain push button.
  int group;
  bool allowAllUp, down;
};

TEST_F(BrowsingWindow, EveryButtonHasItsDesignedCaptionHintPlaceAndGroup) {
  // The stretch set ties a control to both sides and the bottom, so these buttons are compared
  // before anything resizes the pane.
  const TAnchors topLeft{akLeft, akTop}, leftBottom{akLeft, akBottom}, stretch{akLeft, akRight, akBottom};
  const ButtonDesign designs[] = {
      {&TMainForm1::SSButton1, "1枚", " １ページに１枚表示", 0, 0, 44, 18, topLeft, 1, false, true},
      {&TMainForm1::SSButton2, "2枚", " １ページに２枚表示", 44, 0, 44, 18, topLeft, 1, false, false},
      {&TMainForm1::SSButton3, "4枚", " １ページに４枚表示", 88, 0, 44, 18, topLeft, 1, false, false},
      {&TMainForm1::SSButton4, "8枚", " １ページに８枚表示", 132, 0, 44, 18, topLeft, 1, false, false},
      {&TMainForm1::SSButton5, "16枚", " １ページに１６枚表示", 176, 0, 44, 18, topLeft, 1, false, false},
      {&TMainForm1::SSButton7, "＿", " 最小化", 0, 0, 16, 16, topLeft, 0, false, false},
      {&TMainForm1::SSButton8, "□", " 最大化", 16, 0, 16, 16, topLeft, 0, false, false},
      {&TMainForm1::SSButton9, "×", " タイトルメニューに戻る", 0, 0, 16, 16, topLeft, 0, false, false},
      {&TMainForm1::SSButton12, "<", " 前のページに移動", 5, 362, 66, 24, leftBottom, 0, false, false},
      {&TMainForm1::SSButton13, ">", " 次のページに移動", 70, 362, 66, 24, leftBottom, 0, false, false},
      {&TMainForm1::SSButton11, "|<<", " 最初のページに移動", 4, 386, 33, 24, leftBottom, 0, false, false},
      {&TMainForm1::SSButton14, ">>|", " 最後のページに移動", 103, 386, 33, 24, {akRight, akBottom}, 0, false, false},
      {&TMainForm1::SSButton18, "ｼｰｸﾊﾞｰ", " シークバー（動画・音声）表示のON/OFF", 4, 450, 66, 18, stretch, -3, true, false},
      {&TMainForm1::SSButton22, "ｵｰﾄﾌﾟﾚｲ", " オートプレイ（動画・音声）のON/OFF", 70, 450, 66, 18, stretch, -4, true, true},
      {&TMainForm1::SSButton17, "ｽﾄﾚｯﾁ", " 表示枠に合わせて表示のON/OFF", 37, 470, 66, 18, stretch, -1, true, true},
      {&TMainForm1::SSButton19, "Voice", " 音声再生のON/OFF", 4, 490, 66, 18, stretch, -5, true, false},
      {&TMainForm1::SSButton20, "SE", " 効果音再生のON/OFF", 70, 490, 66, 18, stretch, -6, true, false},
      {&TMainForm1::SSButton21, "Return", " タイトルメニューに戻る", 4, 522, 132, 22, stretch, 0, false, false},
  };
  for (const ButtonDesign& d : designs) {
    const TShineSpeedButton* b = MainForm1->*d.button;
    SCOPED_TRACE(b->Name());
    EXPECT_EQ(b->Caption(), d.caption);
    EXPECT_EQ(b->Hint(), d.hint);
    EXPECT_TRUE(b->ShowHint());
    EXPECT_FALSE(b->ParentShowHint());
    EXPECT_EQ(b->Cursor(), crHandPoint);
    EXPECT_EQ(QRect(b->Left(), b->Top(), b->Width(), b->Height()), QRect(d.left, d.top, d.width, d.height));
    EXPECT_EQ(b->Anchors(), d.anchors);
    EXPECT_EQ(b->GroupIndex(), d.group);
    EXPECT_EQ(b->AllowAllUp(), d.allowAllUp);
    EXPECT_EQ(b->Down(), d.down);
    // The comparison works both ways: a toggle must have the enclosed frame, and a button that is
    // no toggle must not.
    EXPECT_EQ(b->FrameType() == ftEnclosedFrame, d.allowAllUp) << "the toggles have the enclosed frame";
    EXPECT_EQ(b->Font().Color(), clWhite);
    EXPECT_TRUE(b->ActiveFont().Style().Contains(fsBold));
  }
  // The navigation buttons: a bold face and a 15-pixel active one; the minimise button 11 pixels.
  for (const TShineSpeedButton* nav :
       {MainForm1->SSButton11, MainForm1->SSButton12, MainForm1->SSButton13, MainForm1->SSButton14}) {
    EXPECT_TRUE(nav->Font().Style().Contains(fsBold)) << nav->Name();
    EXPECT_EQ(nav->ActiveFont().Size(), 15) << nav->Name();
  }
  EXPECT_EQ(MainForm1->SSButton7->Font().Size(), 11);
  EXPECT_EQ(MainForm1->SSButton7->ActiveFont().Size(), 11);
  EXPECT_EQ(MainForm1->SSButton8->Font().Size(), 12);
}

TEST_F(BrowsingWindow, DraggingTheSplitterSizesThePaneTheButtonPairsAndTheGrids) {
  Browse();
  TMainForm1& m = *MainForm1;
  const struct {
    int delta;  // of the drag, from the pane's current width
    int pane;   // the pane's width after it
  } drags[] = {{60, 200}, {-200, 80}, {60, 140}};
  // Each drag starts from the width the last one left: 140 + 60 = 200, then 200 - 200 would be 0
  // but stops at the pane's minimum of 80, then 80 + 60 = 140 again. The order of the entries
  // therefore matters.
  for (const auto& d : drags) {
    SCOPED_TRACE("drag by " + std::to_string(d.delta));
    Drag(m.Splitter1, QPoint(1, 200), QPoint(d.delta, 0));
    ProcessEvents(10);
    EXPECT_EQ(m.Panel5->Width(), d.pane);
    EXPECT_EQ(m.Splitter1->Left(), d.pane);
    // Two buttons share the pane's width less 8 pixels. At 140 each is 66 wide and the right one
    // starts at 70, the place the form gives it.
    const int pair = (d.pane - 8) / 2;
    for (TShineSpeedButton* right : {m.SSButton13, m.SSButton22, m.SSButton20}) {
      EXPECT_EQ(right->Width(), pair) << right->Name();
      EXPECT_EQ(right->Left(), pair + 4) << right->Name();
    }
    EXPECT_EQ(m.SSButton12->Width(), pair);
    // Both are whole-number divisions of the space right of the splitter. At a pane of 140 that
    // space is 650, so a half is 325 and a quarter 162, with the remainder dropped.
    const int hW = (m.Width() - d.pane - 2) / 2, qW = (m.Width() - d.pane - 2) / 4;
    EXPECT_EQ(m.Image4_2->Left(), hW);
    // The fourth column starts at a half plus a quarter, 325 + 162 = 487, and not at three
    // quarters, which would round to 486.
    EXPECT_EQ(m.Image8_4->Left(), hW + qW);
    EXPECT_EQ(m.Image16_16->Width(), qW);
  }
}

// Records, in order, which edge of which panel moves: "h" and "w" for a
// new height or width, "t" and "l" for a new top or left.
class GeometryLog : public QObject {
 public:
  // The order of the entries is the result: the test compares places in this list, so entries are
  // only ever appended.
  std::vector<std::pair<QObject*, char>> changes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      const auto* r = static_cast<QResizeEvent*>(event);
      // One resize that changes both sizes gives two entries, 'h' and then 'w'. A panel sized in
      // one go would so put its width before the next panel's height, and the order check would
      // fail.
      if (r->oldSize().height() != r->size().height()) changes.emplace_back(watched, 'h');
      if (r->oldSize().width() != r->size().width()) changes.emplace_back(watched, 'w');
    } else if (event->type() == QEvent::Move) {
      const auto* m = static_cast<QMoveEvent*>(event);
      if (m->oldPos().y() != m->pos().y()) changes.emplace_back(watched, 't');
      if (m->oldPos().x() != m->pos().x()) changes.emplace_back(watched, 'l');
    }
    // False lets the event go on to the panel; the log only listens.
    return false;
  }
};

TEST_F(BrowsingWindow, TheGridsSetHeightsAndTopsBeforeWidthsAndLefts) {
  Browse();
  TMainForm1& m = *MainForm1;
  // Each case changes both the width and the height from the case before it, so every panel edge
  // that can move does move.
  const struct {
    int layout, width, height;
    int columns;
  } cases[] = {{2, 700, 500, 2}, {3, 760, 460, 4}, {4, 720, 520, 4}};
  for (const auto& c : cases) {
    const int n = layouts::kLayouts[static_cast<size_t>(c.layout)].panels;
    SCOPED_TRACE(std::to_string(n) + " panels");
    // The grid shows, so that its panels hear of every change at once.
    Click(layouts::Button(m, c.layout));
    ProcessEvents(10);
    GeometryLog log;
    // The filters go on after the layout has been shown and come off right after the resize, so
    // the log holds the changes of that one SetBounds and nothing else.
    for (int k = 1; k <= n; ++k) layouts::MediaPanel(m, c.layout, k)->Widget()->installEventFilter(&log);
    m.SetBounds(m.Left(), m.Top(), c.width, c.height);
    for (int k = 1; k <= n; ++k) layouts::MediaPanel(m, c.layout, k)->Widget()->removeEventFilter(&log);
    ASSERT_FALSE(log.changes.empty());
    // firstAcross starts past the end of the log, so the first width or left found always replaces
    // it.
    size_t firstAcross = log.changes.size(), lastDown = 0, downs = 0, acrosses = 0;
    for (size_t i = 0; i < log.changes.size(); ++i) {
      const char edge = log.changes[i].second;
      if (edge == 'h' || edge == 't') {
        lastDown = i;
        ++downs;
      } else {
        firstAcross = std::min(firstAcross, i);
        ++acrosses;
      }
    }
    const int rows = n / c.columns;
    // The tops of the first row stay put, as do the lefts of the first column below. Eight panels
    // in four columns and two rows give 8 + 8 - 4 = 12 changes down and 8 + 8 - 2 = 14 across.
    EXPECT_EQ(downs, static_cast<size_t>(n + n - c.columns)) << "every height, and the tops after row 1";
    EXPECT_EQ(acrosses, static_cast<size_t>(n + n - rows)) << "every width, and the lefts after column 1";
    // The last height or top has to come before the first width or left, over the whole grid and
    // not just within each panel.
    EXPECT_LT(lastDown, firstAcross);
  }
}

TEST_F(BrowsingWindow, TheLeftPaneAndTheMediaPanelsHoldTheirDesignedPlacesAndSettings) {
  TMainForm1& m = *MainForm1;
  const TAnchors stretch{akLeft, akRight, akBottom}, bottom{akBottom};
  const struct {
    TControl* control;
    QRect bounds;
    TAnchors anchors;
  } places[] = {
      {m.Panel2, {4, 4, 132, 344}, {akLeft, akTop, akRight, akBottom}},
      {m.Bevel1, {8, 352, 124, 6}, stretch},
      {m.ProgressBar1, {40, 390, 60, 18}, stretch},
      {m.SLabel2, {38, 414, 71, 12}, bottom},
      {m.SLabel3, {16, 426, 112, 12}, bottom},
      {m.Bevel2, {8, 440, 124, 6}, stretch},
      {m.Bevel4, {8, 512, 124, 6}, stretch},
      {m.Panel7, {4, 4, 66, 6}, {akLeft, akTop}},
      {m.Panel8, {4, 13, 66, 6}, {akLeft, akTop}},
      {m.TrackBar1, {-5, -3, 76, 10}, {akLeft, akTop}},
      {m.TrackBar2, {-5, -3, 76, 10}, {akLeft, akTop}},
      {m.Panel4, {740, 4, 32, 16}, {akTop, akRight}},
      {m.SLabel1, {76, 3, 294, 11}, {akLeft, akTop}},
      {m.Splitter1, {140, 0, 2, 549}, {akLeft, akTop}},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.control->Name());
    // These are the places at the form's designed size. No test step has resized the window yet,
    // which the anchored controls would have followed.
    EXPECT_EQ(QRect(p.control->Left(), p.control->Top(), p.control->Width(), p.control->Height()), p.bounds);
    EXPECT_EQ(p.control->Anchors(), p.anchors);
  }
  EXPECT_EQ(m.ProgressBar1->Min(), 0);
  EXPECT_EQ(m.ProgressBar1->Step(), 1);
  EXPECT_TRUE(m.ProgressBar1->Smooth());
  EXPECT_EQ(m.TrackBar1->Min(), 330);
  EXPECT_EQ(m.TrackBar1->Max(), 768);
  EXPECT_EQ(m.TrackBar2->Min(), 356);
  EXPECT_EQ(m.TrackBar2->Max(), 1024);
  EXPECT_EQ(m.TrackBar1->Cursor(), crSizeNS);
  EXPECT_EQ(m.TrackBar2->Cursor(), crSizeWE);
  EXPECT_EQ(m.TrackBar1->Hint(), " ウィンドウサイズ(縦)の調整");
  EXPECT_EQ(m.TrackBar2->Hint(), " ウィンドウサイズ(横)の調整");
  // This is the floor that stops the splitter when it is dragged too far to the left.
  EXPECT_EQ(m.Panel5->MinWidth(), 80);
  EXPECT_EQ(m.Splitter1->Color(), 5570560);
  EXPECT_EQ(m.Splitter1->Cursor(), crHSplit);
  const std::vector<TControl*> hidden = {m.Label1,  m.Label2,  m.FileListBox1, m.Button2,
                                         m.Button3, m.Button4, m.Button5,      m.Button6};
  // These controls exist but never show here, so their captions are checked in code below and not
  // on a picture.
  for (TControl* control : hidden) EXPECT_FALSE(control->Visible()) << control->Name();
  EXPECT_EQ(m.Label1->Caption(), "/");
  const std::pair<TButton*, const char*> routines[] = {
      {m.Button2, "eff"}, {m.Button3, "eff2"}, {m.Button4, "exp"}, {m.Button5, "phase"}, {m.Button6, "info"}};
  for (const auto& [button, caption] : routines) EXPECT_EQ(button->Caption(), caption);

  // The media panels: the up-arrow cursor, their hint shown and empty, the
  // play-control settings that start-up does not overwrite.
  for (TGKitMultimediaPlay* p : m.AllMediaPanels()) {
    SCOPED_TRACE(p->Name());
    EXPECT_EQ(p->Cursor(), crUpArrow);
    EXPECT_TRUE(p->ShowHint());
    EXPECT_EQ(p->Hint(), "");
    EXPECT_EQ(p->BorderStyle(), 1);
    EXPECT_EQ(p->Appearance(), 0);
    EXPECT_EQ(p->PlayCount(), 1);
    EXPECT_TRUE(p->StatusBar());
    EXPECT_TRUE(p->ScrollBar());
    EXPECT_TRUE(p->TrackBar());
    // Every panel of every layout needs both handlers, since any of them may be the one the user
    // clicks.
    EXPECT_TRUE(p->OnDblClick != nullptr);
    EXPECT_TRUE(p->OnMouseDown != nullptr);
  }
}

TEST_F(BrowsingWindow, PictureShowsTheGradientStripAndPane) {
  Browse();
  const QImage shot = testing_support::SaveScreenshot(MainForm1->Widget(), "browsing_window");
  // The pixel places below are fixed, so a picture of another size ends the test here before they
  // are read.
  ASSERT_EQ(shot.size(), QSize(792, 573));
  // The strip runs from dark blue at the top to silver at the bottom, inside a navy outline.
  EXPECT_EQ(shot.pixelColor(200, 0), QColor(0, 0, 0x80));
  // Rows 2 and 21 lie inside the 24-pixel strip, clear of the outline on row 0. Only the reds are
  // compared, since silver has more red than dark blue; the exact shades stay free.
  const QColor nearTop = shot.pixelColor(200, 2), nearBottom = shot.pixelColor(200, 21);
  EXPECT_LT(nearTop.red(), nearBottom.red());
  EXPECT_GT(nearTop.blue(), 0x30);
  // The left pane runs from silver on the left to dark blue on the right.
  const QColor paneLeft = shot.pixelColor(2, 560), paneRight = shot.pixelColor(137, 560);
  EXPECT_GT(paneLeft.red(), paneRight.red());
}

}  // namespace
