// The full-screen viewer, opened as the user opens it: a folder browsed in
// the browsing window, a panel pressed, the sub window's full-screen button.
// Its start index, its steps by press and by tick at both ends of the list
// with the loop on and off, its menu (start and stop, intervals, loop,
// stretch), what it keeps from one opening to the next, its click effects,
// what it leaves of the browsing window, and files that fail to show.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/FullWindow1.h"
#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/media/DecodeAhead.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/media/PanelView.h"
#include "platform/media/TransitionClock.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/Menu.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/Timer.h"
#include "platform/win/FileNameText.h"
#include "platform/win/SoundCall.h"
#include "tests/support/ControlTesting.h"
#include "tests/support/EventPump.h"
#include "tests/support/BrowsingTest.h"
#include "tests/support/ProgramBoot.h"

namespace {

namespace fs = std::filesystem;
using media::TransitionClock;
using testing_support::Click;

constexpr int kForward = cwmEffectSlide4;
constexpr int kBackward = cwmEffectSlide3;

using testing_support::WritePicture;

// The colour of picture i of a test's folder.
unsigned ColourOf(int i) { return 0x203040u + static_cast<unsigned>(i) * 0x050301u; }
QRgb Pixel(unsigned rgb) { return QColor::fromRgb(rgb).rgb(); }

enum class Step { Tick, Left, Middle, Right };

const char* StepName(Step s) {
  switch (s) {
    case Step::Tick: return "tick";
    case Step::Left: return "left";
    case Step::Middle: return "middle";
    case Step::Right: return "right";
  }
  return "";
}

class FullViewer : public testing_support::BrowsingTest {
 protected:
  void SetUp() override {
    BrowsingTest::SetUp();
    TransitionClock::Instance().SetManual(true);
    BootAndBrowse();
  }
  void TearDown() override {
    TransitionClock::Instance().SetManual(false);
    BrowsingTest::TearDown();
  }

  // Writes `count` pictures into the test's folder and chooses it in the folder tree.
  void BrowseFolder(int count) {
    for (int i = 0; i < count; ++i) WritePicture(PictureFile(i), ColourOf(i));
    ChooseFolder(Dir());
    ProcessEvents(10);
    ASSERT_EQ(MainForm1->FileCount, count);
  }
  std::string PictureFile(int i) const {
    char name[16];
    std::snprintf(name, sizeof name, "p%02d.png", i);
    return folder_.File(name);
  }
  void PressBrowsingPanel(int layout, int k) {
    Click(layouts::MediaPanel(*MainForm1, layout, k));
    ProcessEvents(10);
  }

  // Opens the viewer with the sub window's full-screen button and runs
  // `whileOpen` inside its modal showing; then closes it through its close
  // item, unless `whileOpen` closed it. The steps inside take the effect
  // pair kForward and kBackward.
  void WhileOpen(const std::function<void()>& whileOpen) {
    bool ran = false;
    // Its own timer, gone with this call, so that nothing fires later on.
    QTimer opened;
    opened.setSingleShot(true);
    QObject::connect(&opened, &QTimer::timeout, [&] {
      if (!FullForm1->Modal()) return;
      ran = true;
      EXPECT_TRUE(FullForm1->Visible());
      EXPECT_TRUE(FullForm1->Modal());
      MainForm1->EffectNext = kForward;
      MainForm1->EffectBack = kBackward;
      whileOpen();
      if (FullForm1->ModalResult() == mrNone) FullForm1->N1->Action()->trigger();
    });
    opened.start(0);
    Click(SubForm1->SSButton1);
    EXPECT_TRUE(ran) << "the viewer did not open";
    EXPECT_FALSE(FullForm1->Visible());
  }

  void Do(Step step) {
    QWidget* panel = FullForm1->FullImage1->Widget();
    switch (step) {
      case Step::Tick: FullForm1->Timer1->OnTimer(FullForm1->Timer1); break;
      case Step::Left: QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center()); break;
      case Step::Middle: QTest::mouseClick(panel, Qt::MiddleButton, {}, panel->rect().center()); break;
      case Step::Right: QTest::mouseClick(panel, Qt::RightButton, {}, panel->rect().center()); break;
    }
    TransitionClock::Instance().SetManualFraction(1);
  }
  void Choose(TMenuItem* item) { item->Action()->trigger(); }

  std::string Shown() const { return win::WideToFileName(FullForm1->FullImage1->FileName()); }
  std::string Name(int i) const { return MainForm1->FileListBox1->Items()[i]; }
  bool ShowRunning() const {
    const bool running = FullForm1->Timer1->Enabled();
    EXPECT_EQ(FullForm1->N2->Enabled(), !running);
    EXPECT_EQ(FullForm1->N12->Enabled(), running);
    return running;
  }
  QRgb CentrePixel() const {
    const QImage image = fixtures::Grab(*FullForm1->FullImage1);
    return image.pixel(image.width() / 2, image.height() / 2);
  }
  std::vector<audio::PlaybackRecord> Effects() const {
    std::vector<audio::PlaybackRecord> effects;
    for (const auto& r : audio::PlaybackLog::Instance().Snapshot())
      if (r.what == audio::CueKind::Effect) effects.push_back(r);
    return effects;
  }

  // What the browsing window shows: each panel's file and colour.
  std::vector<std::pair<std::string, TColor>> BrowsingPanels() const {
    std::vector<std::pair<std::string, TColor>> panels;
    for (TGKitMultimediaPlay* p : MainForm1->AllMediaPanels())
      panels.emplace_back(win::WideToFileName(p->FileName()), p->BackColor());
    return panels;
  }

};

// ---------------------------------------------------------------------------
// Start index from panel k of each layout, on the second page.

struct PanelCase {
  int layout;  // index in layouts::kLayouts
  int k;
};

class FullViewerStart : public FullViewer, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(FullViewerStart, StartsAtThePressedPanelsFileAndPutsTheIndexBack) {
  const auto [layout, k] = GetParam();
  const int n = layouts::kLayouts[layout].panels;
  BrowseFolder(40);
  ChooseLayout(layout);
  ProcessEvents(10);
  Click(MainForm1->SSButton13);  // the second page
  ProcessEvents(10);
  const int first = n;
  ASSERT_EQ(MainForm1->FileIndex, first);
  ASSERT_EQ(MainForm1->PageNo, 2);
  PressBrowsingPanel(layout, k);
  const auto panelsBefore = BrowsingPanels();

  WhileOpen([&] {
    const int start = first + k - 1;
    EXPECT_EQ(MainForm1->FileIndex, start);
    EXPECT_EQ(Shown(), folder_.File(Name(start)));  // the sub window loads the full path
    Do(Step::Left);
    EXPECT_EQ(MainForm1->FileIndex, start + 1);
    EXPECT_EQ(Shown(), Name(start + 1));
    EXPECT_EQ(FullForm1->FullImage1->Effect(), kForward);
    Do(Step::Right);
    Do(Step::Right);
    EXPECT_EQ(MainForm1->FileIndex, start - 1);
    EXPECT_EQ(Shown(), Name(start - 1));
    EXPECT_EQ(FullForm1->FullImage1->Effect(), kBackward);
  });

  EXPECT_EQ(MainForm1->FileIndex, first);
  EXPECT_EQ(MainForm1->PageNo, 2);
  EXPECT_EQ(BrowsingPanels(), panelsBefore);
  EXPECT_TRUE(FullForm1->FullImage1->FileName().isEmpty());
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, FullViewerStart,
                         ::testing::Values(PanelCase{0, 1}, PanelCase{1, 1}, PanelCase{1, 2}, PanelCase{2, 1},
                                           PanelCase{2, 3}, PanelCase{2, 4}, PanelCase{3, 1}, PanelCase{3, 5},
                                           PanelCase{3, 8}, PanelCase{4, 1}, PanelCase{4, 7}, PanelCase{4, 16}),
                         [](const auto& info) {
                           return std::to_string(layouts::kLayouts[info.param.layout].panels) + "panels_k" +
                                  std::to_string(info.param.k);
                         });

// ---------------------------------------------------------------------------
// Steps at the ends of a three-file list, with the loop on and off.

struct EndCase {
  const char* name;
  bool loop;
  int start;     // 0 or 2
  Step step;
  int index;     // FileIndex after the step
  bool stopped;  // whether the step stopped the running show
  Step then;     // a following step
  int thenIndex;
};

class FullViewerEnds : public FullViewer, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FullViewerEnds, WrapsWithTheLoopAndStopsWithout) {
  const EndCase c = GetParam();
  BrowseFolder(3);
  ChooseLayout(0);
  if (c.start == 2) Click(MainForm1->SSButton14);  // the last page: file 2
  ProcessEvents(10);
  ASSERT_EQ(MainForm1->FileIndex, c.start);

  WhileOpen([&] {
    if (!c.loop) Choose(FullForm1->N13);
    Choose(FullForm1->N2);
    ASSERT_TRUE(ShowRunning());
    FullForm1->FullImage1->SetEffect(cwmEffectNone);
    const std::string before = Shown();
    Do(c.step);
    EXPECT_EQ(MainForm1->FileIndex, c.index);
    EXPECT_EQ(ShowRunning(), !c.stopped);
    EXPECT_EQ(FullForm1->FullImage1->Effect(), c.step == Step::Right ? kBackward : kForward);
    if (c.stopped) EXPECT_EQ(Shown(), before);  // the file on screen stays
    else EXPECT_EQ(Shown(), Name(c.index));
    Do(c.then);
    EXPECT_EQ(MainForm1->FileIndex, c.thenIndex);
    EXPECT_EQ(Shown(), Name(c.thenIndex));
  });
  EXPECT_EQ(MainForm1->FileIndex, c.start);
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    BothEnds, FullViewerEnds,
    ::testing::Values(EndCase{"LoopTickFromLast", true, 2, Step::Tick, 0, false, Step::Right, 2},
                      EndCase{"LoopLeftFromLast", true, 2, Step::Left, 0, false, Step::Left, 1},
                      EndCase{"LoopMiddleFromLast", true, 2, Step::Middle, 0, false, Step::Tick, 1},
                      EndCase{"LoopRightFromFirst", true, 0, Step::Right, 2, false, Step::Tick, 0},
                      EndCase{"NoLoopTickFromLast", false, 2, Step::Tick, 2, true, Step::Right, 1},
                      EndCase{"NoLoopLeftFromLast", false, 2, Step::Left, 2, true, Step::Right, 1},
                      EndCase{"NoLoopRightFromFirst", false, 0, Step::Right, 0, true, Step::Left, 1},
                      EndCase{"NoLoopTickInside", false, 0, Step::Tick, 1, false, Step::Right, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// One file: with the loop every step loads it again; without, every step
// only stops the show. The file is rewritten in another colour first, so
// the picture on screen tells whether it was loaded again.

class FullViewerOneFile : public FullViewer, public ::testing::WithParamInterface<std::tuple<bool, Step>> {};

TEST_P(FullViewerOneFile, StepsReloadWithTheLoopAndStopWithout) {
  const auto [loop, step] = GetParam();
  BrowseFolder(1);
  WhileOpen([&, loop = loop, step = step] {
    if (!loop) Choose(FullForm1->N13);
    Choose(FullForm1->N2);
    ProcessEvents(10);
    ASSERT_EQ(CentrePixel(), Pixel(ColourOf(0)));
    WritePicture(PictureFile(0), 0xFFFFFF);
    FullForm1->FullImage1->SetEffect(cwmEffectNone);
    Do(step);
    ProcessEvents(10);
    EXPECT_EQ(MainForm1->FileIndex, 0);
    EXPECT_EQ(CentrePixel(), loop ? qRgb(255, 255, 255) : Pixel(ColourOf(0))) << StepName(step);
    EXPECT_EQ(FullForm1->FullImage1->Effect(), step == Step::Right ? kBackward : kForward) << StepName(step);
    EXPECT_EQ(ShowRunning(), loop) << StepName(step);
  });
}

INSTANTIATE_TEST_SUITE_P(EachStep, FullViewerOneFile,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(Step::Tick, Step::Left, Step::Right)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Loop_" : "NoLoop_") +
                                  StepName(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------------------
// The menu as the form description gives it.

TEST_F(FullViewer, WindowAndMenuAsDescribed) {
  EXPECT_EQ(FullForm1->BorderStyle(), bsNone);
  EXPECT_EQ(FullForm1->WindowState(), wsMaximized);
  EXPECT_EQ(FullForm1->Menu(), FullForm1->MainMenu1);
  struct ItemCase {
    TMenuItem* item;
    TMenuItem* parent;
    const char* caption;
    TShortCut shortCut;
    bool checked;
    bool enabled;
    int groupIndex;
  };
  TFullForm1& f = *FullForm1;
  TMenuItem* bar = f.MainMenu1->Items();
  const TShortCut ctrl = scCtrl;
  const ItemCase cases[] = {
      {f.N1, bar, "閉じる(&C)", 0, false, true, 0},
      {f.S1, bar, "スライドショー(&S)", 0, false, true, 0},
      {f.N2, f.S1, "スタート(&P)", TShortCut(ctrl | 'P'), false, true, 0},
      {f.N11, f.S1, "-", 0, false, true, 0},
      {f.N12, f.S1, "ストップ(&S)", TShortCut(ctrl | 'S'), false, false, 0},
      {f.suto1, bar, "設定 (&O)", 0, false, true, 0},
      {f.P1, f.suto1, "スライド間隔(&P)", 0, false, true, 0},
      {f.N3, f.P1, "１秒(&H)", 0, false, true, 1},
      {f.N4, f.P1, "３秒(&F)", 0, false, true, 1},
      {f.N5, f.P1, "５秒(&N)", 0, true, true, 1},
      {f.N6, f.P1, "７秒(&S)", 0, false, true, 1},
      {f.N7, f.P1, "１０秒(&L)", 0, false, true, 1},
      {f.N13, f.suto1, "ループ(&L)", 0, true, true, 0},
      {f.N8, f.suto1, "-", 0, false, true, 0},
      {f.N10, f.suto1, "ストレッチ(&S)", TShortCut(ctrl | 'V'), true, true, 0},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.item->Name());
    EXPECT_EQ(c.item->Parent(), c.parent);
    EXPECT_EQ(c.item->Caption(), c.caption);
    EXPECT_EQ(c.item->ShortCut(), c.shortCut);
    EXPECT_EQ(c.item->Checked(), c.checked);
    EXPECT_EQ(c.item->Enabled(), c.enabled);
    EXPECT_EQ(c.item->GroupIndex(), c.groupIndex);
  }
  // Item order within each menu.
  EXPECT_EQ(bar->Count(), 3);
  EXPECT_EQ(f.S1->Count(), 3);
  EXPECT_EQ(f.S1->Items(1), f.N11);
  EXPECT_EQ(f.suto1->Count(), 4);
  EXPECT_EQ(f.suto1->Items(0), f.P1);
  EXPECT_EQ(f.suto1->Items(3), f.N10);
  EXPECT_EQ(f.P1->Count(), 5);
  EXPECT_EQ(f.Timer1->Interval(), 5000);
  EXPECT_FALSE(f.Timer1->Enabled());
  EXPECT_EQ(f.FullImage1->ViewStyle(), cwmViewAdjust);
  EXPECT_FALSE(f.FullImage1->ControlBar());
  EXPECT_TRUE(f.FullImage1->AutoPlay());
}

// The browsing window's stretch, seek-bar and auto-play toggles are the
// browsing panels' only: each, pressed once and twice, leaves the viewer's
// panel as its form description set it.
TEST_F(FullViewer, BrowsingTogglesLeaveTheViewersPanelAlone) {
  struct Toggle {
    const char* name;
    TShineSpeedButton* button;
  };
  for (const Toggle& t : {Toggle{"stretch", MainForm1->SSButton17}, Toggle{"seek bar", MainForm1->SSButton18},
                          Toggle{"auto play", MainForm1->SSButton22}}) {
    for (int press = 0; press < 2; ++press) {
      Click(t.button);
      EXPECT_EQ(FullForm1->FullImage1->ViewStyle(), cwmViewAdjust) << t.name;
      EXPECT_FALSE(FullForm1->FullImage1->ControlBar()) << t.name;
      EXPECT_TRUE(FullForm1->FullImage1->AutoPlay()) << t.name;
    }
  }
  // The toggles do reach the browsing panels.
  const int browsingStyle = MainForm1->Image1_1->ViewStyle();
  Click(MainForm1->SSButton17);
  EXPECT_NE(MainForm1->Image1_1->ViewStyle(), browsingStyle);
  EXPECT_EQ(FullForm1->FullImage1->ViewStyle(), cwmViewAdjust);
}

TEST_F(FullViewer, PanelFillsTheScreenBelowTheMenuBar) {
  BrowseFolder(2);
  WhileOpen([&] {
    ProcessEvents(10);
    const QRect screen = FullForm1->Widget()->screen()->availableGeometry();
    EXPECT_EQ(FullForm1->Width(), screen.width());
    EXPECT_EQ(FullForm1->Height(), screen.height());
    const int bar = FullForm1->MainMenu1->BarHeight();
    ASSERT_GT(bar, 0);
    EXPECT_EQ(FullForm1->FullImage1->BoundsRect(), (TRect{0, bar, screen.width(), screen.height()}));
  });
}

// ---------------------------------------------------------------------------
// Start and stop, and the five intervals.

TEST_F(FullViewer, StartWaitsOneIntervalAndStopEndsTheShow) {
  BrowseFolder(3);
  WhileOpen([&] {
    Choose(FullForm1->N2);
    EXPECT_TRUE(ShowRunning());
    EXPECT_EQ(FullForm1->Timer1->Interval(), 5000);
    EXPECT_EQ(MainForm1->FileIndex, 0);  // no step before the first tick
    // A press steps while the show runs.
    Do(Step::Left);
    EXPECT_EQ(MainForm1->FileIndex, 1);
    EXPECT_TRUE(ShowRunning());
    Choose(FullForm1->N12);
    EXPECT_FALSE(ShowRunning());
    // The short cuts, in the active viewer.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FullForm1->Widget()));
    QTest::keyClick(FullForm1->Widget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(ShowRunning());
    QTest::keyClick(FullForm1->Widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(ShowRunning());
  });
}

struct IntervalCase {
  const char* item;
  int milliseconds;
};

class FullViewerInterval : public FullViewer, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(FullViewerInterval, ItemChecksItselfAloneAndSetsTheTimer) {
  const IntervalCase c = GetParam();
  BrowseFolder(2);
  MainForm1->SSButton20->SetDown(true);
  WhileOpen([&] {
    auto* chosen = dynamic_cast<TMenuItem*>(FullForm1->FindComponent(c.item));
    ASSERT_NE(chosen, nullptr);
    Choose(FullForm1->N2);
    // From another item first, so that the chosen one is not already checked.
    Choose(chosen == FullForm1->N7 ? FullForm1->N3 : FullForm1->N7);
    audio::PlaybackLog::Instance().Clear();
    Choose(chosen);
    for (TMenuItem* item : {FullForm1->N3, FullForm1->N4, FullForm1->N5, FullForm1->N6, FullForm1->N7})
      EXPECT_EQ(item->Checked(), item == chosen) << item->Name();
    EXPECT_EQ(FullForm1->Timer1->Interval(), c.milliseconds);
    EXPECT_TRUE(ShowRunning());  // a new interval leaves the show running
    EXPECT_EQ(Effects().size(), 1u);
  });
}

INSTANTIATE_TEST_SUITE_P(FiveItems, FullViewerInterval,
                         ::testing::Values(IntervalCase{"N3", 1000}, IntervalCase{"N4", 3000},
                                           IntervalCase{"N5", 5000}, IntervalCase{"N6", 7000},
                                           IntervalCase{"N7", 10000}),
                         [](const auto& info) { return std::string(info.param.item); });

// The real timer steps on by itself at the shortest interval.
TEST_F(FullViewer, RunningShowStepsOnItsOwn) {
  BrowseFolder(3);
  WhileOpen([&] {
    Choose(FullForm1->N3);
    Choose(FullForm1->N2);
    EXPECT_TRUE(fixtures::PumpUntil([] { return MainForm1->FileIndex == 2; }, 10.0));
    EXPECT_EQ(Shown(), Name(2));
  });
}

// While one file stands the next one is decoded ahead: the next forward
// step takes it ready, a backward step loads its file itself.
TEST_F(FullViewer, ForwardStepTakesTheNextFileDecodedAhead) {
  BrowseFolder(3);
  std::size_t held = 0;
  WhileOpen([&] {
    Choose(FullForm1->N2);
    ProcessEvents(10);
    const media::AheadCounters before = media::Counters();
    Do(Step::Tick);
    ProcessEvents(10);
    const media::AheadCounters afterTick = media::Counters();
    EXPECT_EQ(afterTick.takenReady, before.takenReady + 1);
    EXPECT_EQ(afterTick.loadedAfresh, before.loadedAfresh);
    Do(Step::Right);
    const media::AheadCounters afterPress = media::Counters();
    EXPECT_EQ(afterPress.takenReady, afterTick.takenReady);
    EXPECT_EQ(afterPress.loadedAfresh, afterTick.loadedAfresh + 1);
    EXPECT_EQ(Shown(), Name(0));
    // Closed before the next file was handed over: nothing is decoded for it.
    Do(Step::Left);
    Do(Step::Tick);  // a tick runs no events: its hand-over waits
    held = media::Counters().heldEntries;
    FullForm1->N1->Action()->trigger();
  });
  ProcessEvents(20);
  EXPECT_EQ(media::Counters().heldEntries, held);
}

// ---------------------------------------------------------------------------
// What one opening leaves to the next.

TEST_F(FullViewer, IntervalLoopAndStretchLastAcrossOpenings) {
  BrowseFolder(2);
  // A picture larger than the screen: fitted with stretch, its own size without.
  WritePicture(PictureFile(0), 0x008080, 3000, 2000);
  ChooseLayout(0);
  WhileOpen([&] {
    ASSERT_EQ(FullForm1->FullImage1->ViewStyle(), cwmViewAdjust);
    ProcessEvents(10);
    const QSize fitted = FullForm1->FullImage1->View()->HeldPictureSize();
    EXPECT_EQ(fitted.width(), FullForm1->FullImage1->Width());
    EXPECT_NEAR(fitted.height(), fitted.width() * 2 / 3, 1);  // its proportions kept
    Choose(FullForm1->N4);
    Choose(FullForm1->N13);
    Choose(FullForm1->N10);
    EXPECT_FALSE(FullForm1->N10->Checked());
    EXPECT_EQ(FullForm1->FullImage1->ViewStyle(), cwmViewNormal);
    Choose(FullForm1->N2);
  });
  EXPECT_FALSE(FullForm1->Timer1->Enabled());  // closing stopped the show
  WhileOpen([&] {
    EXPECT_FALSE(ShowRunning());
    EXPECT_TRUE(FullForm1->N4->Checked());
    EXPECT_FALSE(FullForm1->N5->Checked());
    EXPECT_EQ(FullForm1->Timer1->Interval(), 3000);
    EXPECT_FALSE(FullForm1->N13->Checked());
    EXPECT_FALSE(FullForm1->N10->Checked());
    EXPECT_EQ(FullForm1->FullImage1->ViewStyle(), cwmViewNormal);
    ProcessEvents(10);
    // At its own size the picture is clipped by the panel, not fitted.
    const QSize panel(FullForm1->FullImage1->Width(), FullForm1->FullImage1->Height());
    EXPECT_EQ(FullForm1->FullImage1->View()->HeldPictureSize(), panel);
    // Checked again, the stretch is back.
    QTest::keyClick(FullForm1->Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(FullForm1->N10->Checked());
    EXPECT_EQ(FullForm1->FullImage1->ViewStyle(), cwmViewAdjust);
  });
}

// ---------------------------------------------------------------------------
// Sounds: click effects only, and only with SE down.

TEST_F(FullViewer, CloseItemPlaysTheClickEffectTwice) {
  BrowseFolder(2);
  MainForm1->SSButton20->SetDown(true);
  WhileOpen([&] {
    audio::PlaybackLog::Instance().Clear();
    // A click on the close item of the menu bar, as the user makes it.
    QMenuBar* bar = FullForm1->MainMenu1->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(FullForm1->N1->Action()).center());
    EXPECT_NE(FullForm1->ModalResult(), mrNone);
  });
  const auto effects = Effects();
  ASSERT_EQ(effects.size(), 2u);
  for (const auto& e : effects) {
    EXPECT_EQ(e.path, "Se_01.wav");
    EXPECT_EQ(e.flags, unsigned(SND_ASYNC | SND_NODEFAULT));
  }
}

TEST_F(FullViewer, WithSEUpTheViewerIsSilent) {
  BrowseFolder(2);
  MainForm1->SSButton20->SetDown(false);
  MainForm1->SSButton19->SetDown(true);  // voices are never the viewer's
  WhileOpen([&] {
    audio::PlaybackLog::Instance().Clear();
    Choose(FullForm1->N13);
    Choose(FullForm1->N2);
    Do(Step::Left);
    Do(Step::Left);  // an end without loop: the stop's effect would play here
    Choose(FullForm1->N3);
    Choose(FullForm1->N10);
    FullForm1->N1->Action()->trigger();
  });
  EXPECT_TRUE(audio::PlaybackLog::Instance().Snapshot().empty());
}

TEST_F(FullViewer, StepMeetingAnEndPlaysTheStopsEffect) {
  BrowseFolder(2);
  MainForm1->SSButton20->SetDown(true);
  WhileOpen([&] {
    Choose(FullForm1->N13);
    audio::PlaybackLog::Instance().Clear();
    Do(Step::Left);
    EXPECT_TRUE(Effects().empty());  // a step inside the list is silent
    Do(Step::Left);
    EXPECT_EQ(Effects().size(), 1u);
  });
}

// ---------------------------------------------------------------------------
// Files that fail to show: the blank image, and the show goes on.

struct BadCase {
  const char* name;
  bool removed;  // else damaged
  Step step;
};

class FullViewerBadFile : public FullViewer, public ::testing::WithParamInterface<BadCase> {};

TEST_P(FullViewerBadFile, ShowsTheBlankImageAndGoesOn) {
  const BadCase c = GetParam();
  BrowseFolder(3);
  ChooseLayout(0);
  WhileOpen([&] {
    Choose(FullForm1->N2);
    if (c.removed) fs::remove(PictureFile(1));
    else std::ofstream(PictureFile(1), std::ios::binary | std::ios::trunc) << "not a picture at all";
    Do(c.step);
    EXPECT_EQ(MainForm1->FileIndex, 1);
    EXPECT_EQ(Shown(), MainForm1->BlankImagePath());
    EXPECT_TRUE(ShowRunning());
    if (c.step == Step::Tick) {
      EXPECT_TRUE(errors_.empty());
    } else {
      // A press tells why, naming the file.
      ASSERT_EQ(errors_.size(), 1u);
      EXPECT_NE(errors_[0].find("p01.png"), std::string::npos) << errors_[0];
    }
    Do(c.step);
    EXPECT_EQ(MainForm1->FileIndex, 2);
    EXPECT_EQ(Shown(), Name(2));
  });
  EXPECT_EQ(MainForm1->FileIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(RemovedOrDamaged, FullViewerBadFile,
                         ::testing::Values(BadCase{"RemovedByTick", true, Step::Tick},
                                           BadCase{"RemovedByPress", true, Step::Left},
                                           BadCase{"DamagedByTick", false, Step::Tick},
                                           BadCase{"DamagedByPress", false, Step::Left}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullViewer, FolderEmptiedWhileOpen) {
  BrowseFolder(3);
  ChooseLayout(0);
  const auto panelsBefore = BrowsingPanels();
  WhileOpen([&] {
    Choose(FullForm1->N2);
    for (int i = 0; i < 3; ++i) fs::remove(PictureFile(i));
    for (int expected : {1, 2, 0, 1}) {
      Do(Step::Tick);
      EXPECT_EQ(MainForm1->FileIndex, expected);
      EXPECT_EQ(Shown(), MainForm1->BlankImagePath());
      EXPECT_TRUE(ShowRunning());
    }
    // Presses go on too, each with its message.
    Do(Step::Right);
    EXPECT_EQ(MainForm1->FileIndex, 0);
    EXPECT_EQ(errors_.size(), 1u);
  });
  EXPECT_EQ(MainForm1->FileIndex, 0);
  EXPECT_EQ(BrowsingPanels(), panelsBefore);
}

// ---------------------------------------------------------------------------
// Pictures of the viewer.

// The window with its open popups painted where they stand on the screen.
QImage WithPopups(QWidget* window, std::initializer_list<QMenu*> popups) {
  QImage image = window->grab().toImage();
  QPainter painter(&image);
  for (QMenu* popup : popups)
    painter.drawImage(popup->geometry().topLeft() - window->geometry().topLeft(), popup->grab().toImage());
  return image;
}

// A 4:3 landscape: sky above, a green field below, the sun at the upper right.
void WriteLandscape(const std::string& path) {
  QImage image(640, 480, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 0, 300);
  sky.setColorAt(0, QColor(40, 90, 190));
  sky.setColorAt(1, QColor(170, 210, 240));
  painter.fillRect(0, 0, 640, 300, sky);
  painter.fillRect(0, 300, 640, 180, QColor(0x30, 0x90, 0x30));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(250, 220, 60));
  painter.drawEllipse(QPoint(500, 110), 50, 50);
  painter.end();
  ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
}

TEST_F(FullViewer, PicturesOfThePictureAndOfTheOpenMenu) {
  BrowseFolder(2);
  WriteLandscape(PictureFile(0));
  ChooseLayout(0);
  WhileOpen([&] {
    ProcessEvents(20);
    const QImage shown = testing_support::SaveScreenshot(FullForm1->Widget(), "full_viewer_picture");
    const int bar = FullForm1->MainMenu1->BarHeight();
    // Stretched across the whole width below the bar and centred, keeping
    // its proportions: black bands above and below.
    const int height = shown.width() * 3 / 4;
    const int top = bar + (shown.height() - bar - height) / 2;
    ASSERT_GT(top, bar + 4);
    EXPECT_EQ(shown.pixel(shown.width() / 2, top - 3), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(shown.width() / 2, top + height + 2), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(3, top + height - 5), qRgb(0x30, 0x90, 0x30));  // the field, bottom left
    const QRgb sun = shown.pixel(shown.width() * 500 / 640, top + height * 110 / 480);
    EXPECT_GT(qRed(sun), 230);
    EXPECT_LT(qBlue(sun), 100);

    QMenuBar* menuBar = FullForm1->MainMenu1->Bar();
    menuBar->setActiveAction(FullForm1->suto1->Action());
    QMenu* settings = FullForm1->suto1->SubMenu();
    ASSERT_TRUE(fixtures::PumpUntil([&] { return settings->isVisible(); }, 5.0));
    settings->setActiveAction(FullForm1->P1->Action());
    ASSERT_TRUE(fixtures::PumpUntil([&] { return FullForm1->P1->SubMenu()->isVisible(); }, 5.0));
    ProcessEvents(20);
    const QImage open = WithPopups(FullForm1->Widget(), {settings, FullForm1->P1->SubMenu()});
    testing_support::SaveScreenshot(open, "full_viewer_menu_open");
    EXPECT_GT(settings->geometry().top(), FullForm1->Widget()->geometry().top());
    settings->close();
    menuBar->setActiveAction(nullptr);
  });
}

}  // namespace
