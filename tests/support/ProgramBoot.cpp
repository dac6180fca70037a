/*
 * Runs the program inside a test process, one fresh copy of its folder for each test. SetUp copies
 * the files and clears the logs, then a test may change settings or remove files before Boot
 * creates the windows. ShowMainForm and the mouse helpers need those windows. TearDown deletes the
 * application and resets the globals, so that the next test can boot again in the same process.
 */
#include "tests/support/ProgramBoot.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/EntryPoint.h"
#include "app/FullWindow1.h"
#include "app/InfoWindow1.h"
#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/Form.h"
#include "platform/win/ProgramFolder.h"
#include "platform/win/Shell.h"

namespace fs = std::filesystem;

namespace testing_support {

void EnsureQtApplication() {
  static QApplication* app = [] {
    // Qt and SDL read these variables when they start, so they are set before the QApplication is
    // made. A value already in the environment wins.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char arg0[] = "orvanta_tests";
    static char* argv[] = {arg0, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
}

void Click(TControl* control) {
  QTest::mouseClick(control->Widget(), Qt::LeftButton, {}, control->Widget()->rect().center());
}

void Drag(TControl* control, QPoint from, QPoint delta) {
  QWidget* w = control->Widget();
  QTest::mousePress(w, Qt::LeftButton, {}, from);
  // Both ends are in the control's coordinates: from (10,10) by (5,0) moves to and releases at
  // (15,10).
  QTest::mouseMove(w, from + delta);
  QTest::mouseRelease(w, Qt::LeftButton, {}, from + delta);
}

QImage SaveScreenshot(QWidget* widget, const std::string& name) {
  const QImage image = widget->grab().toImage();
  SaveScreenshot(image, name);
  return image;
}

void SaveScreenshot(const QImage& image, const std::string& name) {
  QDir().mkpath(ORVANTA_TEST_OUTPUT_DIR);
  image.save(QString(ORVANTA_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name) + ".png");
}

void ProgramTest::SetUp() {
  EnsureQtApplication();
  savedCwd_ = fs::current_path().string();
  // Only files directly in the folder are copied; subfolders are skipped.
  for (const auto& entry : fs::directory_iterator(ORVANTA_PROGRAM_DIR)) {
    // The shipped files; the executable and its libraries stay where they were built.
    if (entry.is_regular_file() && entry.path().filename() != "orvanta" && entry.path().extension() != ".so")
      fs::copy_file(entry.path(), programDir_ + entry.path().filename().string());
  }
  // The path names a file that was not copied; it makes the program folder the temporary one.
  win::SetExecutablePathForTesting(programDir_ + "orvanta");
  win::SetShellLaunchEnabled(false);
  win::ClearShellLog();
  audio::PlaybackLog::Instance().Clear();
  errors_.clear();
}

void ProgramTest::TearDown() {
  // TearDown also runs for a test that never called Boot; deleting a null pointer does nothing.
  delete Application;
  Application = nullptr;
  TitleForm1 = nullptr;
  MainForm1 = nullptr;
  SubForm1 = nullptr;
  FullForm1 = nullptr;
  InfoForm1 = nullptr;
  // Objects given to deleteLater wait for an event loop, which a test does not run, so their
  // deletion is forced here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  win::SetExecutablePathForTesting("");
  std::error_code ec;
  // The working folder is restored before the program folder is removed with the test object. The
  // error code keeps a failure from throwing.
  fs::current_path(savedCwd_, ec);
}

void ProgramTest::WriteSettings(const std::string& text) {
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the text
  // is on disk before Boot.
  std::ofstream(programDir_ + "Orvanta.ini", std::ios::binary) << text;
}

std::string ProgramTest::ReadSettings() const {
  // A missing file reads as an empty string.
  std::ifstream in(programDir_ + "Orvanta.ini", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void ProgramTest::RemoveProgramFile(const std::string& name) { fs::remove(programDir_ + name); }

void ProgramTest::Boot(bool showTitleFirst) {
  Application = new TApplication;
  // The handler holds this test object, so the application must be gone before the test is;
  // TearDown sees to that.
  Application->OnException = [this](TObject*, const Exception& e) { errors_.push_back(e.Message()); };
  CreateApplicationWindows(showTitleFirst);
}

void ProgramTest::ShowMainForm() {
  Application->MainForm()->Show();
  ProcessEvents(50);
}

void ProgramTest::ProcessEvents(int milliseconds) {
  QElapsedTimer t;
  t.start();
  // The body runs before the time is checked, so 0 milliseconds still gives one round of events.
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (t.elapsed() < milliseconds);
}

}  // namespace testing_support
