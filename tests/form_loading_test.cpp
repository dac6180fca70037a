// A form description read in the loading state: the work that depends on
// the finished description waits for Loaded and then happens once.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <fstream>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ProgressBar.h"
#include "tests/support/ControlTesting.h"
#include "tests/support/ScratchFolder.h"

namespace {

using fixtures::Make;

class FormLoadingTest : public fixtures::ShownFormTest {
 protected:
  // The form as it is while its description is read.
  void ReadDescription(const std::function<void()>& build) {
    // The two calls bracket the build step. A failed assertion inside it leaves just the lambda,
    // so EndLoading still runs; an exception would skip it and leave the form loading.
    Form().BeginLoading();
    build();
    Form().EndLoading();
  }
};

TEST_F(FormLoadingTest, OwnedComponentsAreLoadingWhileTheDescriptionIsRead) {
  TLabel* label = nullptr;
  // Made without an owner, so it has no form to take the loading state from and must stay outside
  // it.
  TComponent unowned(nullptr);
  ReadDescription([&] {
    label = Make<TLabel>(Form(), &Form(), 10, 10, 5, 5);
    EXPECT_TRUE(Form().Loading());
    EXPECT_TRUE(label->Loading());
    EXPECT_FALSE(unowned.Loading());
  });
  EXPECT_FALSE(Form().Loading());
  EXPECT_FALSE(label->Loading());
}

TEST_F(FormLoadingTest, LabelTakesTheSizeOfItsTextWhenTheDescriptionIsRead) {
  TLabel* label = nullptr;
  // Starts at a value no width has, so a build step that never ran cannot pass for one that kept
  // the width at 5.
  int widthWhileLoading = -1;
  ReadDescription([&] {
    label = Make<TLabel>(Form(), &Form(), 10, 10, 5, 5);
    label->SetCaption("a caption of some length");
    widthWhileLoading = label->Width();
  });
  EXPECT_EQ(widthWhileLoading, 5) << "no measuring while the description is read";
  // The limit is far above the 5 given at creation and well below what the caption needs, so the
  // check does not hang on one font.
  EXPECT_GT(label->Width(), 60);
  // Afterwards the size follows every change at once.
  const int before = label->Width();
  label->SetCaption("short");
  EXPECT_LT(label->Width(), before);
}

TEST_F(FormLoadingTest, ComboBoxTakesStyleEntriesAndIndexTogether) {
  TComboBox* combo = nullptr;
  ReadDescription([&] {
    combo = Make<TComboBox>(Form(), &Form(), 10, 10, 132, 19);
    combo->SetStyle(csDropDownList);
    for (const char* entry : {"first", "second", "third"}) combo->Items().Add(entry);
    combo->SetItemIndex(1);
    // The control holds the style, the entries and the index itself until loading ends. Then all
    // three reach the widget, where index 1 has to mean "second".
    EXPECT_EQ(static_cast<QComboBox*>(combo->Widget())->count(), 0) << "the widget waits for the description";
  });
  auto* widget = static_cast<QComboBox*>(combo->Widget());
  EXPECT_EQ(widget->count(), 3);
  EXPECT_EQ(widget->currentIndex(), 1);
  EXPECT_FALSE(widget->isEditable());
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "second");
}

TEST_F(FormLoadingTest, ComboBoxTakesItsColoursWhenTheDescriptionIsRead) {
  TComboBox* combo = nullptr;
  ReadDescription([&] {
    combo = Make<TComboBox>(Form(), &Form(), 10, 10, 132, 19);
    // 250 * 65536 + 250 * 256 + 250 = 16448250. All three channels are equal, so this value cannot
    // reveal swapped red and blue; the navy font colour can.
    combo->SetColor(16448250);  // grey 250
    combo->Font().SetColor(clNavy);
  });
  // An editable combo box has an inner line edit with a palette of its own, so the colours must
  // arrive in both. Without an edit field the pointer would be null and the loop would follow it.
  ASSERT_NE(combo->Combo()->lineEdit(), nullptr);
  for (const QPalette& palette : {combo->Combo()->palette(), combo->Combo()->lineEdit()->palette()}) {
    EXPECT_EQ(palette.color(QPalette::Base), QColor(250, 250, 250));
    EXPECT_EQ(palette.color(QPalette::Text), QColor(0, 0, 128));
  }
}

TEST_F(FormLoadingTest, ProgressBarTakesItsLookWhenTheDescriptionIsRead) {
  TProgressBar* bar = nullptr;
  ReadDescription([&] {
    bar = Make<TProgressBar>(Form(), &Form(), 10, 10, 60, 18);
    bar->SetSmooth(true);
    EXPECT_TRUE(bar->Bar()->styleSheet().isEmpty()) << "the style sheet waits for the description";
  });
  const QString sheet = bar->Bar()->styleSheet();
  EXPECT_TRUE(sheet.contains("QProgressBar::chunk")) << sheet.toStdString();
  // The first check shows that a style for the bar's filled part was set; this one shows that the
  // smooth setting, made while loading, was taken into account.
  EXPECT_FALSE(sheet.contains("width: 6px")) << "a smooth bar draws no blocks";
}

TEST_F(FormLoadingTest, FileListWaitsForTheDescriptionAndListsByItsMask) {
  fixtures::ScratchFolder folder("form_loading_test");
  // Each stream is closed at the end of its statement, so the three files are complete before the
  // list reads the folder.
  for (const char* name : {"a.png", "b.jpg", "c.txt"}) std::ofstream(folder.File(name)) << "x";
  TDirectoryListBox* dirs = nullptr;
  TFileListBox* files = nullptr;
  ReadDescription([&] {
    files = Make<TFileListBox>(Form(), &Form(), 0, 0, 100, 100);
    files->SetMask("*.png;*.jpg");
    dirs = Make<TDirectoryListBox>(Form(), &Form(), 0, 0, 100, 100);
    // This link is what carries the later folder change on to the file list, which is never given
    // a folder directly.
    dirs->SetFileList(files);
    EXPECT_EQ(files->Items().Count(), 0) << "nothing is read while the description is read";
  });
  // Comes after loading has ended, so the files are read at once: "a.png" and "b.jpg" fit the mask
  // set earlier, and "c.txt" does not.
  dirs->SetDirectory(folder.Path().string());
  ASSERT_EQ(files->Items().Count(), 2);
  EXPECT_EQ(files->Items().Strings(0), "a.png");
  EXPECT_EQ(files->Items().Strings(1), "b.jpg");
}

}  // namespace
