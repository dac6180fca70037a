// The exit entry: the settings written, the window hidden at once, the
// farewell 0.6 s later and the end 3.6 s after the window disappeared; and
// the failure when the settings file cannot be written.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

#include "app/MainWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/SpeedButton.h"
#include "tests/support/ProgramBoot.h"
#include "tests/support/Unwritable.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::Click;
using testing_support::ProgramTest;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

TEST_F(ProgramTest, ExitWritesTheSettingsAndEndsOnTime) {
  Boot();
  ShowMainForm();
  MainForm1->SSButton17->SetDown(false);
  Clock::time_point hidden{};
  TitleForm1->OnHide = [&](TObject*) { hidden = Clock::now(); };
  audio::PlaybackLog::Instance().Clear();
  const Clock::time_point clicked = Clock::now();
  Click(TitleForm1->SpeedButton5);
  const Clock::time_point ended = Clock::now();

  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(TitleForm1->Visible());
  ASSERT_NE(hidden, Clock::time_point{});
  EXPECT_LT(Seconds(hidden - clicked), 0.5) << "the window disappears at once";
  const auto log = audio::PlaybackLog::Instance().Snapshot();
  ASSERT_EQ(log.size(), 1u) << "the farewell alone (SE and Voice are off)";
  EXPECT_EQ(log[0].path, ProgramDir() + "Vo_t02.wav");
  EXPECT_GE(Seconds(log[0].time - hidden), 0.6);
  EXPECT_LT(Seconds(log[0].time - hidden), 1.2);
  EXPECT_GE(Seconds(ended - hidden), 3.6);
  EXPECT_LT(Seconds(ended - hidden), 4.6);
  EXPECT_EQ(ReadSettings(), "[SET0]\nEFFECTS=-1\nSTRETCH=0\nMEDIABAR=0\nAUTOPLAY=1\nVOICE=0\nSE=0\nSHEET=1\n");
}

TEST_F(ProgramTest, ExitFailsWhenAFolderStandsWhereTheSettingsFileShouldBe) {
  Boot();
  ShowMainForm();
  std::filesystem::create_directory(ProgramDir() + "Orvanta.ini");
  Click(TitleForm1->SpeedButton5);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], ProgramDir() + "Orvanta.ini に書き込めません");
  EXPECT_TRUE(TitleForm1->Visible()) << "the window stays shown";
  EXPECT_FALSE(Application->Terminated()) << "the program runs on";
  EXPECT_TRUE(std::filesystem::is_directory(ProgramDir() + "Orvanta.ini"));
  // A later attempt repeats the whole sequence.
  std::filesystem::remove(ProgramDir() + "Orvanta.ini");
  Click(TitleForm1->SpeedButton5);
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_NE(ReadSettings().find("SHEET=1"), std::string::npos);
}

// A program folder that takes no new file, with a settings file the user
// may write: the exit keeps the settings, in that same file.
TEST_F(ProgramTest, ExitKeepsTheSettingsInAReadOnlyProgramFolder) {
  WriteSettings("[SET0]\nSHEET=4\nSE=0\n");
  Boot();
  ShowMainForm();
  MainForm1->SSButton1->SetDown(true);
  MainForm1->SSButton1Click(nullptr);
  if (!fixtures::MakeUnwritable(ProgramDir())) GTEST_SKIP() << "cannot make the program folder unwritable here";
  Click(TitleForm1->SpeedButton5);
  fixtures::MakeWritable(ProgramDir());
  EXPECT_TRUE(errors_.empty()) << (errors_.empty() ? "" : errors_[0]);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(ReadSettings(), "[SET0]\nSHEET=1\nSE=0\nEFFECTS=-1\nSTRETCH=1\nMEDIABAR=0\nAUTOPLAY=1\nVOICE=0\n");
}

// A file-size limit binds root too: the settings file may grow to hold the
// first keys, and the write that would make it larger fails.
TEST_F(ProgramTest, ExitFailureKeepsTheKeysWrittenBeforeIt) {
  Boot();
  ShowMainForm();
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limit = saved;
  limit.rlim_cur = std::string("[SET0]\nEFFECTS=-1\nSTRETCH=1\n").size();
  setrlimit(RLIMIT_FSIZE, &limit);
  Click(TitleForm1->SpeedButton5);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);

  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], ProgramDir() + "Orvanta.ini に書き込めません");
  EXPECT_EQ(ReadSettings(), "[SET0]\nEFFECTS=-1\nSTRETCH=1\n");
  EXPECT_TRUE(TitleForm1->Visible());
  EXPECT_FALSE(Application->Terminated());
}

}  // namespace

namespace {

// Without OnException the failure shows the class library's standard box.
TEST_F(ProgramTest, ExitFailureShowsTheStandardExceptionBox) {
  Boot();
  Application->OnException = nullptr;
  ShowMainForm();
  std::filesystem::create_directory(ProgramDir() + "Orvanta.ini");
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QAbstractButton*> buttons;
  QTimer::singleShot(200, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->buttons();
    box->button(QMessageBox::Ok)->click();
  });
  Click(TitleForm1->SpeedButton5);
  EXPECT_EQ(title, "Orvanta");
  EXPECT_EQ(text.toStdString(), ProgramDir() + "Orvanta.ini に書き込めません");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons.size(), 1);
  EXPECT_TRUE(TitleForm1->Visible());
  EXPECT_FALSE(Application->Terminated());
}

}  // namespace
