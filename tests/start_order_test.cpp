// The program's own start shows the title window first: it is painted as
// soon as its form is read, before its creation handler makes the browsing
// and sub windows, and the start then ends in the same state as a boot that
// shows nothing until the message loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "app/FullWindow1.h"
#include "app/InfoWindow1.h"
#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Timer.h"
#include "tests/support/ProgramBoot.h"

namespace {

using testing_support::ProgramTest;

// Notes the title window's first paint and which windows existed then.
class TitlePaintSpy : public QObject {
 public:
  bool painted = false;
  bool browsingWindowMade = false;
  bool subWindowMade = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || painted || !TitleForm1) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == TitleForm1->Widget()) {
      painted = true;
      browsingWindowMade = MainForm1 != nullptr;
      subWindowMade = SubForm1 != nullptr;
    }
    return false;
  }
};

class StartOrder : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    testing_support::EnsureQtApplication();
    qApp->installEventFilter(&spy_);
  }
  void TearDown() override {
    qApp->removeEventFilter(&spy_);
    ProgramTest::TearDown();
  }

  // What the start leaves behind, whichever way it showed the title window.
  void ExpectStartedState() {
    ASSERT_NE(MainForm1, nullptr);
    ASSERT_NE(SubForm1, nullptr);
    EXPECT_NE(FullForm1, nullptr);
    EXPECT_NE(InfoForm1, nullptr);
    EXPECT_EQ(MainForm1->PageNo, 1);
    EXPECT_EQ(MainForm1->AppDir, ProgramDir());
    EXPECT_TRUE(TitleForm1->Timer1->Enabled());  // the intro runs
    EXPECT_FALSE(MainForm1->Visible());
    EXPECT_TRUE(errors_.empty());
  }

  TitlePaintSpy spy_;
};

TEST_F(StartOrder, TheProgramsStartPaintsTheTitleWindowBeforeMakingTheOtherWindows) {
  Boot(true);
  EXPECT_TRUE(spy_.painted);
  EXPECT_FALSE(spy_.browsingWindowMade);
  EXPECT_FALSE(spy_.subWindowMade);
  EXPECT_TRUE(TitleForm1->Visible());
  ExpectStartedState();
}

TEST_F(StartOrder, ABootWithoutItShowsNothingBeforeTheLoop) {
  Boot();
  EXPECT_FALSE(spy_.painted);
  EXPECT_FALSE(TitleForm1->Visible());
  ExpectStartedState();
}

}  // namespace
