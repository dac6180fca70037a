// The folder tree on a shown form: its top nodes, folders read when a node
// expands, and the change event for a selection made in code, with the left
// button and with the right one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FolderView.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Graphics.h"
#include "tests/support/ControlTesting.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Gives the direct children in tree order. A node that has not been expanded yet has none to give.
std::vector<std::string> ChildTexts(const TTreeNode* node) {
  std::vector<std::string> texts;
  for (int i = 0; i < node->Count(); ++i) texts.push_back(node->Item(i)->Text());
  return texts;
}

// The pointers belong to the tree and are good only while it keeps those nodes. The selection is
// recorded at the moment of the call, which shows whether it had already moved when the handler
// ran.
struct Event {
  std::string kind;  // "change" or "selected-index"
  TTreeNode* node;
  TTreeNode* selectedThen;
};

class FolderViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::EnsureApplication();
    dir_ = fs::canonical(scratch_.Path()).string();
    // create_directory makes one level at a time, so "A" has to come before "A/inner".
    for (const char* sub : {"b", "A", ".hidden", "c", "A/inner"}) fs::create_directory(dir_ + "/" + sub);
    std::ofstream(dir_ + "/file.png") << "x";
    fs::create_symlink(dir_ + "/A", dir_ + "/d-link");

    form_ = std::make_unique<TForm>(nullptr);
    form_->SetBounds(0, 0, 400, 600);
    // The form owns the view, so the plain pointer is never deleted here and is dead once form_ is
    // reset.
    view_ = new TFolderView(form_.get());
    view_->SetParent(form_.get());
    view_->SetBounds(0, 0, 400, 600);
    // Both handlers are in place before the form is shown, so an event fired by showing it would
    // be recorded too.
    view_->OnChange = [this](TObject* sender, TTreeNode* node) {
      EXPECT_EQ(sender, view_);
      events_.push_back({"change", node, view_->Selected()});
    };
    view_->OnGetSelectedIndex = [this](TObject*, TTreeNode* node) {
      events_.push_back({"selected-index", node, view_->Selected()});
    };
    form_->Show();
    // Handles the pending show and layout events, so that rows have their places before a test
    // asks for them.
    QApplication::processEvents();
  }
  // The handlers write to events_, which is declared after form_ and would be destroyed before it.
  // Resetting the form first means no handler can reach a vector that is gone.
  void TearDown() override { form_.reset(); }

  // Expands the tree from "/" down to the scratch folder and returns its node.
  TTreeNode* ScratchNode() {
    TTreeNode* node = view_->TopNode()->FindChild("/");
    // Children exist only after their parent is expanded, so each step expands first and then
    // searches. For "/tmp/x" it expands "/", finds "tmp", expands that and finds "x". A part that
    // the tree does not show gives null, which the tests assert against.
    for (const auto& part : fs::path(dir_).relative_path()) {
      node->Expand();
      node = node->FindChild(part.string());
      if (!node) return nullptr;
    }
    // The loop leaves the last node unexpanded; this reads the scratch folder's own children for
    // the caller.
    node->Expand();
    return node;
  }

  fixtures::ScratchFolder scratch_{"folder_view"};
  std::string dir_;
  std::unique_ptr<TForm> form_;
  TFolderView* view_ = nullptr;
  std::vector<Event> events_;
};

TEST_F(FolderViewTest, TopNodeIsTheComputerWithTheDriveRootsBelowIt) {
  TTreeNode* top = view_->TopNode();
  EXPECT_EQ(top->Text(), "コンピュータ");
  EXPECT_EQ(top->Path(), "");
  EXPECT_EQ(top->Parent(), nullptr);
  ASSERT_GE(top->Count(), 1);
  TTreeNode* root = top->Item(0);
  EXPECT_EQ(root->Text(), "/");
  EXPECT_EQ(root->Path(), "/");
  for (int i = 0; i < top->Count(); ++i) EXPECT_EQ(top->Item(i)->Path().back(), '/') << top->Item(i)->Text();
  // Showing the tree selects nothing; the computer's node is selected like any other.
  EXPECT_EQ(view_->Selected(), nullptr);
  EXPECT_TRUE(events_.empty());
  view_->SetSelected(top);
  EXPECT_EQ(view_->Selected(), top);
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back().node, top);

  // The computer's path is no folder: applying it fails and changes nothing.
  TFileListBox files(nullptr);
  const std::string before = fs::current_path().string();
  EXPECT_THROW(files.SetDirectory(top->Path()), Exception);
  EXPECT_EQ(fs::current_path().string(), before);
}

TEST_F(FolderViewTest, ExpandingANodeReadsItsVisibleSubfoldersSortedWithoutRegardToCase) {
  TTreeNode* node = ScratchNode();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Path(), dir_);
  EXPECT_TRUE(node->Expanded());
  // Of the entries made in SetUp, ".hidden" and "file.png" are left out, while the link to a
  // folder counts as a folder.
  EXPECT_EQ(ChildTexts(node), (std::vector<std::string>{"A", "b", "c", "d-link"}));
  EXPECT_EQ(node->Item(0)->Path(), dir_ + "/A");
  EXPECT_EQ(node->Item(0)->Parent(), node);

  // Children are read at the first expansion, lazily further down, and
  // again only at an expansion after a collapse.
  TTreeNode* a = node->Item(0);
  EXPECT_EQ(a->Count(), 0);
  a->Expand();
  EXPECT_EQ(ChildTexts(a), std::vector<std::string>{"inner"});
  fs::create_directory(dir_ + "/A/later");
  a->Expand();
  EXPECT_EQ(ChildTexts(a), std::vector<std::string>{"inner"});
  a->Collapse();
  a->Expand();
  EXPECT_EQ(ChildTexts(a), (std::vector<std::string>{"inner", "later"}));
  // Item 1 is "b", an empty folder: expanding it is allowed and leaves it without children.
  node->Item(1)->Expand();
  EXPECT_EQ(node->Item(1)->Count(), 0);
}

TEST_F(FolderViewTest, ReadAgainAfterACollapseTheTreeKeepsTheNodesOfFoldersStillThere) {
  TTreeNode* node = ScratchNode();
  ASSERT_NE(node, nullptr);
  TTreeNode* a = node->FindChild("A");
  a->Expand();
  TTreeNode* inner = a->FindChild("inner");
  view_->SetSelected(inner);
  // Selecting the inner node fired events of its own. They are dropped so that the check after
  // each step sees just what the re-read causes.
  events_.clear();

  struct Step {
    const char* what;
    std::vector<std::string> made, removed;
    std::vector<std::string> children;
    bool innerStillSelected;
  };
  // The steps build on each other's folders, so their order matters. In the last one "d-link"
  // disappears along with "A", because its target is gone, and "B2" sorts after "b" since case is
  // ignored.
  const Step steps[] = {
      {"folders made and removed", {"aa", "zz", ".hidden2"}, {"c"}, {"A", "aa", "b", "d-link", "zz"}, true},
      {"nothing changed", {}, {}, {"A", "aa", "b", "d-link", "zz"}, true},
      {"the selected folder's parent removed", {"B2"}, {"A"}, {"aa", "b", "B2", "zz"}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    for (const std::string& made : step.made) fs::create_directory(dir_ + "/" + made);
    for (const std::string& removed : step.removed) fs::remove_all(dir_ + "/" + removed);
    // An expanded node is not read again, so it has to be collapsed first for the changes on disk
    // to appear.
    node->Collapse();
    node->Expand();
    EXPECT_EQ(ChildTexts(node), step.children);
    for (int i = 0; i < node->Count(); ++i) {
      EXPECT_EQ(node->Item(i)->Parent(), node);
      EXPECT_EQ(node->Item(i)->Path(), dir_ + "/" + node->Item(i)->Text());
    }
    // The old pointers to "A" and its child are used only while the folder still exists; once it
    // is removed they must not be followed. The selection is then empty, and even that fires no
    // change event.
    if (step.innerStillSelected) {
      // The kept node is the same node, with its own children and the selection.
      EXPECT_EQ(node->FindChild("A"), a);
      EXPECT_EQ(a->FindChild("inner"), inner);
      EXPECT_EQ(view_->Selected(), inner);
      EXPECT_TRUE(inner->Selected());
    } else {
      EXPECT_EQ(view_->Selected(), nullptr);
    }
    EXPECT_TRUE(events_.empty()) << "a re-read selects nothing anew";
  }
  // The tree still works: a new node can be selected.
  view_->SetSelected(node->FindChild("B2"));
  // One selection gives two events, the request for the selected image and then the change, so
  // index 1 is the change.
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_EQ(events_[1].node, node->FindChild("B2"));
}

TEST_F(FolderViewTest, SelectingANodeAsksItsSelectedImageThenFiresTheChange) {
  TTreeNode* node = ScratchNode();
  ASSERT_NE(node, nullptr);
  TTreeNode* b = node->FindChild("b");
  view_->SetSelected(b);
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_EQ(events_[0].kind, "selected-index");
  EXPECT_EQ(events_[0].node, b);
  // The selection has already moved when the first handler runs, so a handler that asks the view
  // sees the new node.
  EXPECT_EQ(events_[0].selectedThen, b);
  EXPECT_EQ(events_[1].kind, "change");
  EXPECT_EQ(events_[1].node, b);
  EXPECT_EQ(view_->Selected(), b);
  EXPECT_TRUE(b->Selected());

  view_->SetSelected(nullptr);
  // Clearing the selection adds one event, not two: with no node there is no image to ask for, and
  // the change carries null.
  ASSERT_EQ(events_.size(), 3u);
  EXPECT_EQ(events_[2].kind, "change");
  EXPECT_EQ(events_[2].node, nullptr);
  EXPECT_FALSE(b->Selected());
}

TEST_F(FolderViewTest, NodesShowTheViewsOwnImagesAndTheSelectedOneItsOpenFolder) {
  TTreeNode* node = ScratchNode();
  ASSERT_NE(node, nullptr);
  auto* tree = static_cast<QTreeWidget*>(view_->Widget());
  // Finds the Qt item through the middle of the node's row, so the row must be in view. Copies of
  // an icon share a cache key, which lets icons be compared without their pixels. The lambda
  // returns a value, so it can use EXPECT but not ASSERT, and gives 0 when no item is found.
  auto keyOf = [&](TTreeNode* n) -> qint64 {
    const TRect r = n->DisplayRect();
    QTreeWidgetItem* item = tree->itemAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_NE(item, nullptr) << n->Text();
    return item ? item->icon(0).cacheKey() : 0;
  };
  const qint64 folder = view_->Image(kFolderImage).cacheKey();
  EXPECT_EQ(view_->Image(kFolderImage).cacheKey(), folder) << "one icon per image, made once";
  EXPECT_NE(view_->Image(kOpenFolderImage).cacheKey(), folder);
  // An index just past the drive image gives a null icon rather than a failure.
  EXPECT_TRUE(view_->Image(kDriveImage + 1).isNull());
  TTreeNode* b = node->FindChild("b");
  TTreeNode* c = node->FindChild("c");
  EXPECT_EQ(keyOf(b), folder);
  EXPECT_EQ(keyOf(c), folder);
  view_->SetSelected(b);
  EXPECT_EQ(keyOf(b), view_->Image(kOpenFolderImage).cacheKey());
  // The open folder belongs to the selected row alone; its neighbour keeps the closed one.
  EXPECT_EQ(keyOf(c), folder);
}

TEST_F(FolderViewTest, PressesOnARowSelectItsNodeAndTheRightButtonOnlyWhenAsked) {
  TTreeNode* node = ScratchNode();
  ASSERT_NE(node, nullptr);
  TTreeNode* a = node->FindChild("A");
  TTreeNode* c = node->FindChild("c");
  auto centre = [](TTreeNode* n) {
    const TRect r = n->DisplayRect();
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  };
  // Confirms that the computed point hits the intended row, so a failure below is about the
  // buttons and not about the geometry.
  ASSERT_EQ(view_->GetNodeAt(centre(c).x(), centre(c).y()), c);

  // Each case starts from the selection the one before left. The refused right click on "c" comes
  // first, while "c" is not selected. The left clicks then go to "a" and back to "c", so the
  // target always differs from the current selection and a change is due.
  const struct {
    bool rightClickSelect;
    Qt::MouseButton button;
    TTreeNode* target;
    bool selects;
  } cases[] = {
      {false, Qt::RightButton, c, false},
      {true, Qt::RightButton, c, true},
      {true, Qt::LeftButton, a, true},
      {false, Qt::LeftButton, c, true},
  };
  for (const auto& k : cases) {
    view_->SetRightClickSelect(k.rightClickSelect);
    TTreeNode* before = view_->Selected();
    events_.clear();
    // The click goes to the viewport, since the row rectangles are measured in its coordinates.
    QTest::mouseClick(view_->Viewport(), k.button, Qt::NoModifier, centre(k.target));
    if (k.selects) {
      ASSERT_FALSE(events_.empty());
      EXPECT_EQ(events_.back().kind, "change");
      EXPECT_EQ(events_.back().node, k.target);
      EXPECT_EQ(events_.back().node->Path(), dir_ + "/" + k.target->Text());
      EXPECT_EQ(view_->Selected(), k.target);
    } else {
      EXPECT_TRUE(events_.empty());
      EXPECT_EQ(view_->Selected(), before);
    }
  }
}

TEST_F(FolderViewTest, ColourAndFontColourReachTheTree) {
  view_->SetColor(clWhite);
  view_->Font().SetColor(clNavy);
  // Base is the palette role that Qt's item views use behind their rows, and Text the one for the
  // entries, so these two show that both colours arrived.
  const QPalette palette = view_->Widget()->palette();
  EXPECT_EQ(palette.color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_EQ(palette.color(QPalette::Text), QColor(0, 0, 128));
}

}  // namespace
