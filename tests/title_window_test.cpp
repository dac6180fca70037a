// The title window: its intro animation, its four entries, its drag area and
// its picture.
#include <gtest/gtest.h>

#include <QTimer>

#include "app/InfoWindow1.h"
#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Shell.h"
#include "tests/support/EventPump.h"
#include "tests/support/ProgramBoot.h"

namespace {

using testing_support::Click;
using testing_support::Drag;
using testing_support::ProgramTest;

// Maps 0 to 3 to the four entries; SpeedButton2 is not one of them. The index is not checked, and
// the title window must exist because TitleForm1 is read on each call.
TSpeedButton* Entries(int i) {
  TSpeedButton* entries[] = {TitleForm1->SpeedButton1, TitleForm1->SpeedButton3, TitleForm1->SpeedButton4,
                             TitleForm1->SpeedButton5};
  return entries[i];
}

TEST_F(ProgramTest, IntroAnimationFadesTheEntriesInOneAfterTheOther) {
  Boot();
  TTitleForm1& t = *TitleForm1;
  ASSERT_EQ(t.Timer1->Interval(), 80);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Entries(i)->Font().Color(), 0);
  for (int tick = 0; tick < 8; ++tick) t.Timer1Timer(nullptr);
  // Each tick adds 0x1F to every colour channel, so eight ticks give 8 * 0x1F = 0xF8. The ninth
  // tick then starts the next entry at 0x1F.
  EXPECT_EQ(Entries(0)->Font().Color(), 0xF8F8F8);
  EXPECT_EQ(Entries(1)->Font().Color(), 0);
  t.Timer1Timer(nullptr);
  EXPECT_EQ(Entries(1)->Font().Color(), 0x1F1F1F);
  EXPECT_EQ(t.Panel7->Height(), 139);
  EXPECT_EQ(t.Image7->Top(), 196);
}

// Four entries of eight ticks each take 32 ticks. The timer still runs then and the last entry has
// no underline; the 33rd tick changes both.
TEST_F(ProgramTest, IntroAnimationEndsAfterThirtyThreeTicks) {
  Boot();
  TTitleForm1& t = *TitleForm1;
  for (int tick = 0; tick < 32; ++tick) t.Timer1Timer(nullptr);
  EXPECT_TRUE(t.Timer1->Enabled());
  EXPECT_FALSE(Entries(3)->Font().Style().Contains(fsUnderline));
  t.Timer1Timer(nullptr);
  EXPECT_FALSE(t.Timer1->Enabled());
  EXPECT_EQ(t.Panel7->Height(), 163);
  EXPECT_EQ(t.Panel2->Height(), 130) << "the strip clips the growing banner";
  EXPECT_EQ(t.Image2->Height(), 163) << "the banner picture follows its holder";
  // From tick 9 to tick 33 Panel7 grows by 24 (139 to 163) while this picture rises by 12 (196 to
  // 184), half a pixel a tick.
  EXPECT_EQ(t.Image7->Top(), 184);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Entries(i)->Font().Color(), 0xF8F8F8);
    EXPECT_TRUE(Entries(i)->Font().Style().Contains(fsUnderline));
  }
  // A later tick changes nothing.
  t.Timer1Timer(nullptr);
  // Called by hand, the handler still adds one to the height although the timer is off; the colour
  // stays at its ceiling.
  EXPECT_EQ(t.Panel7->Height(), 164);
  EXPECT_EQ(Entries(0)->Font().Color(), 0xF8F8F8);
}

// At 80 ms each, 33 ticks take about 2.6 seconds, well inside the limit of 10. A height of 163,
// not 164, shows that no further tick arrived.
TEST_F(ProgramTest, IntroAnimationRunsOnTheRealTimer) {
  Boot();
  ShowMainForm();
  // The last of its 33 ticks stops the timer.
  fixtures::PumpUntil([] { return !TitleForm1->Timer1->Enabled(); }, 10.0);
  EXPECT_FALSE(TitleForm1->Timer1->Enabled());
  EXPECT_EQ(TitleForm1->Panel7->Height(), 163);
  testing_support::SaveScreenshot(TitleForm1->Widget(), "title_window");
}

TEST_F(ProgramTest, TitleWindowPictureShowsTheEntriesAfterTheAnimation) {
  Boot();
  ShowMainForm();
  for (int tick = 0; tick < 33; ++tick) TitleForm1->Timer1Timer(nullptr);
  ProcessEvents(50);
  const QImage shot = TitleForm1->Widget()->grab().toImage();
  // Stops the test before pixels are read at fixed places; (440, 394) is the last pixel of a 441
  // by 395 picture.
  ASSERT_EQ(shot.size(), QSize(441, 395));
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(0x80, 0x80, 0x80)) << "the grey frame";
  EXPECT_EQ(shot.pixelColor(440, 394), QColor(0x80, 0x80, 0x80));
  // The entries are drawn in their final bright colour.
  int bright = 0;
  for (int y = 116; y < 134; ++y)
    for (int x = 16; x < 226; ++x)
      if (shot.pixelColor(x, y).red() > 0xC0) ++bright;
  EXPECT_GT(bright, 30) << "the browse entry's caption is visible";
}

TEST_F(ProgramTest, GuideEntryOpensTheReadmeWithTheShell) {
  Boot();
  ShowMainForm();
  Click(TitleForm1->SpeedButton3);
  const auto calls = win::ShellLog();
  // Must hold before calls[0] is read. Below, the "<null>" fallback tells an argument that was not
  // given from an empty one.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].owner, TitleForm1->Handle());
  EXPECT_EQ(calls[0].verb.value_or("<null>"), "OPEN");
  EXPECT_EQ(calls[0].file.value_or(""), ProgramDir() + "Readme.txt");
  EXPECT_EQ(calls[0].params.value_or("<null>"), "");
  EXPECT_EQ(calls[0].dir.value_or("<null>"), "");
  EXPECT_EQ(calls[0].showCmd, SW_SHOW);
  // ShellExecute reports success with a value above 32.
  EXPECT_GT(calls[0].result, 32);
}

TEST_F(ProgramTest, AboutEntryShowsTheAboutWindowModally) {
  Boot();
  ShowMainForm();
  bool sawModal = false;
  // The click on the entry does not return while the about window is modal, so the look at it and
  // the click that closes it are queued beforehand.
  QTimer::singleShot(100, [&] {
    sawModal = InfoForm1->Visible() && InfoForm1->Modal() && TitleForm1->Visible();
    Click(InfoForm1->SpeedButton2);
  });
  Click(TitleForm1->SpeedButton4);
  EXPECT_TRUE(sawModal);
  EXPECT_FALSE(InfoForm1->Visible());
  EXPECT_TRUE(TitleForm1->Visible());
}

TEST_F(ProgramTest, TitleWindowIsDraggedByItsLogoButNotByItsMenuPanel) {
  Boot();
  ShowMainForm();
  TTitleForm1& t = *TitleForm1;
  const int left = t.Left(), top = t.Top();
  // The second point is a distance, not an end point: the window moves by the full 30 and 20.
  Drag(t.Image1, QPoint(10, 10), QPoint(30, 20));
  EXPECT_EQ(t.Left(), left + 30);
  EXPECT_EQ(t.Top(), top + 20);

  // The expected position is still that of the first drag, so this one adds nothing.
  Drag(t.Panel3, QPoint(100, 30), QPoint(50, 30));
  EXPECT_EQ(t.Left(), left + 30);
  EXPECT_EQ(t.Top(), top + 20);
}

TEST_F(ProgramTest, HitTestAnswersCaptionForEveryPoint) {
  Boot();
  for (TCustomForm* form : {static_cast<TCustomForm*>(TitleForm1), static_cast<TCustomForm*>(MainForm1),
                            static_cast<TCustomForm*>(SubForm1)}) {
    TMessage m = HitTestMessage(5, 7);
    form->Dispatch(m);
    EXPECT_EQ(m.Result, HTCAPTION) << form->Name();
  }
  // A message with another number comes back with 0, so the caption answer belongs to the hit test
  // alone.
  TMessage other;
  other.Msg = 0x0200;
  TitleForm1->Dispatch(other);
  EXPECT_EQ(other.Result, 0);
}

}  // namespace
