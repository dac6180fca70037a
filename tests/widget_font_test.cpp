// Widgets that draw their own text (combo boxes, lists, the folder tree,
// buttons, sliders) draw in their control's font: a font given while the
// form is hidden, one that comes from the parent, and one given after the
// first showing all reach the widget.
#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/MainWindow1.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FolderView.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/TrackBar.h"
#include "tests/support/ControlTesting.h"
#include "tests/support/ProgramBoot.h"

namespace {

using fixtures::Make;

// The least a control can be whose widget draws its own text.
class TextWidgetControl : public TWinControl {
 public:
  explicit TextWidgetControl(TComponent* owner) : TWinControl(owner, new QWidget) {}
  bool PassInputToWidget() const override { return true; }
};

struct WidgetCase {
  const char* name;
  std::function<TWinControl*(TForm&, TWinControl*)> make;
};

const WidgetCase kWidgets[] = {
    {"combo box", [](TForm& f, TWinControl* p) { return Make<TComboBox>(f, p, 10, 10, 120, 20); }},
    {"folder tree", [](TForm& f, TWinControl* p) { return Make<TFolderView>(f, p, 10, 40, 150, 120); }},
    {"button", [](TForm& f, TWinControl* p) { return Make<TButton>(f, p, 10, 170, 80, 20); }},
    {"track bar", [](TForm& f, TWinControl* p) { return Make<TTrackBar>(f, p, 100, 170, 100, 20); }},
    {"plain text widget", [](TForm& f, TWinControl* p) { return Make<TextWidgetControl>(f, p, 200, 10, 80, 20); }},
};

// A form whose controls are made as a form description makes them.
class DescribedForm : public TForm {
 public:
  using TForm::TForm;
  using TCustomForm::ReadFormDescription;
};

class WidgetFontTest : public ::testing::TestWithParam<WidgetCase> {
 protected:
  void SetUp() override {
    fixtures::EnsureApplication();
    form_ = std::make_unique<DescribedForm>(nullptr);
    form_->ReadFormDescription([this] {
      form_->SetBounds(0, 0, 300, 200);
      panel_ = Make<TPanel>(*form_, form_.get(), 0, 0, 300, 200);
      control_ = GetParam().make(*form_, panel_);
    });
  }

  void ShowAndDraw() {
    form_->Show();
    form_->Widget()->grab();
  }

  std::unique_ptr<DescribedForm> form_;
  TPanel* panel_ = nullptr;
  TWinControl* control_ = nullptr;
};

TEST_P(WidgetFontTest, FontGivenWhileHiddenIsShownOnceDrawn) {
  form_->ReadFormDescription([this] {
    control_->Font().SetSize(23);
    control_->Font().SetStyle({fsBold});
  });
  ShowAndDraw();
  EXPECT_EQ(control_->Widget()->font().pixelSize(), 23);
  EXPECT_TRUE(control_->Widget()->font().bold());
}

TEST_P(WidgetFontTest, ParentFontChangedWhileHiddenReachesTheWidget) {
  form_->ReadFormDescription([this] { panel_->Font().SetSize(19); });
  ASSERT_TRUE(control_->ParentFont());
  ShowAndDraw();
  EXPECT_EQ(control_->Widget()->font().pixelSize(), 19);
}

TEST_P(WidgetFontTest, ChangesAfterTheFirstShowingApplyAtOnceEvenWhileHidden) {
  ShowAndDraw();
  control_->Font().SetSize(17);
  EXPECT_EQ(control_->Widget()->font().pixelSize(), 17);
  form_->Hide();
  control_->Font().SetSize(21);
  EXPECT_EQ(control_->Widget()->font().pixelSize(), 21);
}

INSTANTIATE_TEST_SUITE_P(Widgets, WidgetFontTest, ::testing::ValuesIn(kWidgets),
                         [](const ::testing::TestParamInfo<WidgetCase>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

// The browsing window is made hidden at start-up with its fonts given while
// its description is read; shown, each of its text-drawing widgets draws in
// its control's font.
class BrowsingWindowFonts : public testing_support::ProgramTest {};

TEST_F(BrowsingWindowFonts, EveryTextDrawingWidgetHasItsControlsFontOnceShown) {
  Boot();
  ASSERT_NE(MainForm1, nullptr);
  MainForm1->Show();
  ProcessEvents(10);
  const std::pair<const char*, TWinControl*> controls[] = {
      {"ComboBox1", MainForm1->ComboBox1},       {"ComboBox3", MainForm1->ComboBox3},
      {"FolderView1", MainForm1->FolderView1},   {"FileListBox1", MainForm1->FileListBox1},
      {"DirectoryListBox1", MainForm1->DirectoryListBox1}, {"TrackBar1", MainForm1->TrackBar1},
  };
  for (const auto& [name, control] : controls) {
    SCOPED_TRACE(name);
    ASSERT_NE(control, nullptr);
    const QFont shown = control->Widget()->font();
    const QFont wanted = control->Font().ToQFont();
    EXPECT_EQ(shown.family(), wanted.family());
    EXPECT_EQ(shown.pixelSize(), wanted.pixelSize());
    EXPECT_EQ(shown.bold(), wanted.bold());
  }
}

}  // namespace
