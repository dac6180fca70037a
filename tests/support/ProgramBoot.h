// Boots the program in a test as its entry point does, in a temporary
// program folder that holds the shipped resources, and takes it down again.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QString>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

class QWidget;
class TControl;

namespace testing_support {

// The Qt application of the test process (offscreen unless the environment says otherwise).
void EnsureQtApplication();

// Saves a picture of a widget's window as a PNG under the tests' output folder
// and returns the picture.
QImage SaveScreenshot(QWidget* widget, const std::string& name);
// Saves a picture made by the test (a window with its popups, say) the same way.
void SaveScreenshot(const QImage& image, const std::string& name);

// A left click in the middle of a control, as the user makes it.
void Click(TControl* control);
// A drag with the left button from `from` (in the control's coordinates) by `delta`.
void Drag(TControl* control, QPoint from, QPoint delta);

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The temporary program folder, with a trailing "/".
  const std::string& ProgramDir() const { return programDir_; }
  // Writes Orvanta.ini into the program folder before Boot.
  void WriteSettings(const std::string& text);
  std::string ReadSettings() const;
  // Removes a shipped file from the program folder.
  void RemoveProgramFile(const std::string& name);
  // Creates the windows as the entry point does (without the message loop);
  // with `showTitleFirst` the title window is shown and painted as soon as
  // its form is read, as the program's own start does.
  void Boot(bool showTitleFirst = false);
  // Shows the main form as the message loop would, and lets Qt settle.
  void ShowMainForm();
  void ProcessEvents(int milliseconds = 0);

  // The messages the standard exception box would have shown.
  std::vector<std::string> errors_;

 private:
  // Made with the test object and removed with it, after TearDown.
  fixtures::ScratchFolder programFolder_{"orvanta-program"};
  std::string programDir_ = programFolder_.Path().string() + "/";
  std::string savedCwd_;
};

}  // namespace testing_support
