// Main menus on a form: the bar along the window's top edge with the aligned
// controls below it, submenus and separators, check marks that only the
// program sets, disabled items, short cuts, and errors from a handler.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/base/Exception.h"
#include "platform/vcl/Menu.h"
#include "platform/vcl/Panel.h"
#include "tests/support/ControlTesting.h"

namespace {

using fixtures::Make;

// Before each test the fixture builds one small tree: two top items, the first of which holds an
// item, a separator and a last item. Each item gets an OnClick that appends the item to clicks_.
// The tests then act on the item itself, on its QAction or on the form's keyboard, and compare the
// tree, the Qt widgets and clicks_. SetUp does not attach the menu to the form, so tests that need
// the bar or a short cut call Form().SetMenu first.
class Menus : public fixtures::ShownFormTest {
 protected:
  void SetUp() override {
    ShownFormTest::SetUp();
    menu_ = new TMainMenu(&Form());
    file_ = AddItem(menu_->Items(), "ファイル(&F)");
    open_ = AddItem(file_, "開く(&O)");
    line_ = AddItem(file_, "-");
    quit_ = AddItem(file_, "終了(&X)");
    view_ = AddItem(menu_->Items(), "表示(&V)");
  }
  // The form goes to the constructor, while parent->Add is what places the item in the tree, so
  // the order of the AddItem calls is the menu's order. The handler captures its own item and so
  // also checks that the sender is the item chosen, not its parent or the menu.
  TMenuItem* AddItem(TMenuItem* parent, const std::string& caption) {
    auto* item = new TMenuItem(&Form());
    item->SetCaption(caption);
    item->OnClick = [this, item](TObject* sender) {
      clicks_.push_back(item);
      EXPECT_EQ(sender, item);
    };
    parent->Add(item);
    return item;
  }

  TMainMenu* menu_ = nullptr;
  TMenuItem* file_ = nullptr;
  TMenuItem* open_ = nullptr;
  TMenuItem* line_ = nullptr;
  TMenuItem* quit_ = nullptr;
  TMenuItem* view_ = nullptr;
  std::vector<TMenuItem*> clicks_;
};

TEST_F(Menus, BarLiesAlongTheTopAndAlignedControlsShareTheRest) {
  // The 10 by 10 start size differs from every size expected below, so those can come from the
  // alignment alone.
  auto* client = Make<TPanel>(Form(), &Form(), 0, 0, 10, 10);
  client->SetAlign(alClient);
  Form().SetMenu(menu_);
  QApplication::processEvents();
  const int bar = menu_->BarHeight();
  ASSERT_GT(bar, 0);
  EXPECT_EQ(menu_->Bar()->parentWidget(), Form().Widget());
  EXPECT_TRUE(menu_->Bar()->isVisible());
  EXPECT_EQ(menu_->Bar()->geometry(), QRect(0, 0, 400, bar));
  // The rectangle is left, top, right, bottom: with a bar 25 high it would be 0, 25, 400, 300, a
  // panel 275 high.
  EXPECT_EQ(client->BoundsRect(), (TRect{0, bar, 400, 300}));

  Form().SetBounds(20, 20, 500, 360);
  QApplication::processEvents();
  EXPECT_EQ(menu_->Bar()->width(), 500);
  EXPECT_EQ(client->BoundsRect(), (TRect{0, bar, 500, 360}));

  // Without its menu the form gives the whole client area again.
  Form().SetMenu(nullptr);
  // No events are processed after SetMenu(nullptr), so the controls must be aligned again within
  // that call.
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 0, 500, 360}));
  EXPECT_EQ(menu_->Bar()->parentWidget(), nullptr);
}

TEST_F(Menus, ItemsWithItemsOpenThemAsSubmenusInOrder) {
  Form().SetMenu(menu_);
  const QList<QAction*> top = menu_->Bar()->actions();
  ASSERT_EQ(top.size(), 2);
  // Pointers are compared here: the bar shows the item's own QAction, not a copy with the same
  // text.
  EXPECT_EQ(top[0], file_->Action());
  EXPECT_EQ(top[0]->text(), "ファイル(&F)");
  ASSERT_NE(file_->SubMenu(), nullptr);
  EXPECT_EQ(top[0]->menu(), file_->SubMenu());
  EXPECT_EQ(view_->SubMenu(), nullptr);
  const QList<QAction*> items = file_->SubMenu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "開く(&O)");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_TRUE(line_->IsLine());
  EXPECT_FALSE(open_->IsLine());
  EXPECT_EQ(items[2]->text(), "終了(&X)");
  EXPECT_EQ(file_->Count(), 3);
  EXPECT_EQ(file_->Items(2), quit_);
  EXPECT_EQ(quit_->Parent(), file_);
}

TEST_F(Menus, DestroyedItemLeavesItsMenu) {
  // open_ dangles from here on, so the test reads its parent alone. The separator moves up from
  // index 1 to 0.
  delete open_;
  ASSERT_EQ(file_->Count(), 2);
  EXPECT_EQ(file_->Items(0), line_);
  EXPECT_EQ(file_->SubMenu()->actions().size(), 2);
}

// Choosing an item runs its handler and leaves the check mark as it was,
// checked or not; only the program changes it.
TEST_F(Menus, ChoosingAnItemChangesNoCheckMark) {
  for (bool checked : {false, true}) {
    clicks_.clear();
    open_->SetChecked(checked);
    // Qt flips a checkable action when it is triggered, so the pass with checked set to true is
    // the one where the item has to put the mark back.
    open_->Action()->trigger();
    ASSERT_EQ(clicks_.size(), 1u) << checked;
    EXPECT_EQ(clicks_[0], open_);
    EXPECT_EQ(open_->Checked(), checked);
    EXPECT_EQ(open_->Action()->isChecked(), checked);
    // An unchecked item shows no check box at all.
    EXPECT_EQ(open_->Action()->isCheckable(), checked);
  }
}

TEST_F(Menus, DisabledItemOrMenuRunsNoHandler) {
  struct Case {
    const char* what;
    TMenuItem* disabled;
  };
  // In the second case open_ itself stays enabled and must be blocked through its parent. Each
  // pass enables the item again, which also shows that the block is lifted and gives the next pass
  // a clean start.
  for (const Case& c : {Case{"item", open_}, Case{"its menu", file_}}) {
    clicks_.clear();
    c.disabled->SetEnabled(false);
    open_->Click();
    open_->Action()->trigger();
    EXPECT_TRUE(clicks_.empty()) << c.what;
    EXPECT_FALSE(c.disabled->Action()->isEnabled()) << c.what;
    c.disabled->SetEnabled(true);
    open_->Click();
    EXPECT_EQ(clicks_.size(), 1u) << c.what;
  }
}

TEST_F(Menus, ShortCutsCodeKeyAndModifiers) {
  struct Case {
    std::uint16_t key;
    TShiftState shift;
    TShortCut code;
    const char* keys;  // Qt's portable text; empty: no key sequence
  };
  // A code is the key plus one bit for each modifier: 0x2000 for Shift, 0x4000 for Ctrl, 0x8000
  // for Alt. Ctrl+Shift+S is 0x53 + 0x4000 + 0x2000 = 0x6053. Other shift states add nothing, as
  // ssLeft shows with 0x4056.
  const Case cases[] = {
      {'P', TShiftState{} << ssCtrl, 0x4050, "Ctrl+P"},
      {'S', TShiftState{} << ssCtrl << ssShift, 0x6053, "Ctrl+Shift+S"},
      {'7', TShiftState{} << ssAlt, 0x8037, "Alt+7"},
      {'V', TShiftState{} << ssCtrl << ssLeft, 0x4056, "Ctrl+V"},
      {0x70, TShiftState{}, 0x0070, ""},  // F1 has no key sequence here
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortCut(c.key, c.shift), c.code) << c.keys;
    open_->SetShortCut(c.code);
    EXPECT_EQ(open_->ShortCut(), c.code);
    EXPECT_EQ(open_->Action()->shortcut().toString(QKeySequence::PortableText), c.keys);
  }
}

TEST_F(Menus, ShortCutChoosesTheItemInItsWindow) {
  Form().SetMenu(menu_);
  open_->SetShortCut(ShortCut('P', TShiftState{} << ssCtrl));
  QTest::keyClick(Form().Widget(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(clicks_.size(), 1u);
  EXPECT_EQ(clicks_[0], open_);
  // Not while the item is disabled.
  open_->SetEnabled(false);
  // The count stays at the 1 left by the first key press, as clicks_ is not cleared in between.
  QTest::keyClick(Form().Widget(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(Menus, ErrorFromAHandlerReachesTheApplication) {
  // This replaces the fixture's handler, so clicks_ plays no part. The exception must be caught
  // before it leaves trigger(), since it would otherwise pass through Qt's signal code and end the
  // test.
  quit_->OnClick = [](TObject*) { throw Exception("終了できません"); };
  quit_->Action()->trigger();
  ASSERT_EQ(fixtures::ReportedErrors().size(), 1u);
  EXPECT_EQ(fixtures::ReportedErrors()[0], "終了できません");
}

}  // namespace
