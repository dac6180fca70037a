/*
 * Takes the program from boot to the main window and makes a user's choices there: folder, layout,
 * file type and effect. The choices go through the global forms, so they need the boot to have
 * run.
 */
#include "tests/support/BrowsingTest.h"

#include <QComboBox>

#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/FolderView.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/win/FileNameText.h"

namespace testing_support {

void BrowsingTest::SetUp() { ProgramTest::SetUp(); }

void BrowsingTest::BootAndBrowse() {
  Boot();
  ShowMainForm();
  Click(TitleForm1->SpeedButton1);
  ProcessEvents(10);
}

// A folder without a node fails the test, but the assertion returns only from this function; the
// caller carries on.
void BrowsingTest::ChooseFolder(const std::string& folder) {
  TTreeNode* node = NodeFor(MainForm1->FolderView1, folder);
  ASSERT_NE(node, nullptr) << folder;
  MainForm1->FolderView1->SetSelected(node);
}

void BrowsingTest::ChooseLayout(int layout) { Click(layouts::Button(*MainForm1, layout)); }

namespace {

// The user's pick in a drop-down list: the widget's own signal.
void Pick(TComboBox* list, int index) {
  QComboBox* combo = list->Combo();
  combo->setCurrentIndex(index);
  // QComboBox does not emit activated for a change made in code, so it is emitted by hand, after
  // the index is set.
  Q_EMIT combo->activated(index);
}

}  // namespace

void BrowsingTest::PickFileType(int index) { Pick(MainForm1->ComboBox3, index); }

void BrowsingTest::PickEffect(int index) { Pick(MainForm1->ComboBox1, index); }

std::string BrowsingTest::PanelFile(int layout, int k) const {
  return win::WideToFileName(layouts::MediaPanel(*MainForm1, layout, k)->FileName());
}

}  // namespace testing_support
