/*
 * Shows the folder tree by pairing each Qt tree item with a TTreeNode. The tree widget owns the
 * items, the nodes own their child nodes, and a pointer stored in the item leads back to its node
 * through NodeOf. Expanding a node fills in its children from SubFolders, and a collapse marks
 * them for another reading. Selection flows through Qt: clicks and SetSelected change the tree's
 * selection, whose signal reaches SelectionChanged, which updates selected_, the images and the
 * events. Code that removes nodes must keep items, children_ and selected_ in step.
 */
#include "platform/vcl/FolderView.h"

#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

#include "platform/base/Exception.h"
#include "platform/vcl/FolderEntries.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Guard.h"
#include "platform/vcl/LazyStyleIcon.h"

namespace vcl {

// The tree widget, with the right button selecting only when the view asks.
class FolderTreeWidget : public QTreeWidget {
 public:
  TFolderView* view = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::RightButton) {
      QTreeWidget::mousePressEvent(event);
      return;
    }
    event->accept();
    // The press is already accepted and kept from the base class, so with the option off it leaves
    // the selection alone.
    if (!view || !view->RightClickSelect()) return;
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint())) setCurrentItem(item);
  }
};

}  // namespace vcl

namespace {

const char* const kComputerText = "コンピュータ";

}  // namespace

// --------------------------------------------------------------- TTreeNode

TTreeNode::TTreeNode(TFolderView* view, TTreeNode* parent, QTreeWidgetItem* item, std::string text, std::string path)
    : view_(view), parent_(parent), item_(item), text_(std::move(text)), path_(std::move(path)) {
  item_->setText(0, QString::fromStdString(text_));
  // The item keeps the node's raw address, so a node must stay where it was allocated; children_
  // holds pointers, and growing it moves none of the nodes.
  item_->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
  // An unread folder has no child items yet, so the indicator is forced on to let the user expand
  // it; ReadChildren takes it away once the folder proves empty.
  item_->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

// The item and the node go in at the same index, which keeps children_ parallel to the item's own
// children. A position must not exceed Count(); a negative one appends.
TTreeNode* TTreeNode::AddChild(const std::string& text, const std::string& path, int image, int selectedImage,
                               int position) {
  auto* item = new QTreeWidgetItem;
  if (position < 0) position = Count();
  item_->insertChild(position, item);
  auto node = std::unique_ptr<TTreeNode>(new TTreeNode(view_, this, item, text, path));
  TTreeNode* child = node.get();
  children_.insert(children_.begin() + position, std::move(node));
  child->imageIndex_ = image;
  child->selectedIndex_ = selectedImage;
  child->ShowImage();
  return child;
}

void TTreeNode::ReadChildren() {
  if (childrenRead_) {
    if (collapsedSinceRead_) RereadChildren();
    return;
  }
  childrenRead_ = true;
  for (const std::string& name : vcl::folders::SubFolders(path_))
    AddChild(name, vcl::folders::JoinPath(path_, name), kFolderImage, kOpenFolderImage);
  if (children_.empty()) item_->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TTreeNode::RereadChildren() {
  collapsedSinceRead_ = false;
  const std::vector<std::string> names = vcl::folders::SubFolders(path_);
  // The nodes of folders that have gone; a selection among them is
  // dropped quietly (the browsed folder stays what it was).
  for (size_t i = children_.size(); i-- > 0;) {
    // Going from the back, an erase shifts only nodes already checked.
    TTreeNode* child = children_[i].get();
    if (std::find(names.begin(), names.end(), child->text_) != names.end()) continue;
    // Cleared before the node dies, also when the selection lies deeper in the vanished branch, or
    // selected_ would dangle.
    if (view_->selected_ && child->Holds(view_->selected_)) view_->selected_ = nullptr;
    {
      // Deleting a selected item could otherwise make the tree report a selection change while the
      // node list is half updated.
      const QSignalBlocker quiet(view_->Tree());
      delete child->item_;
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Both lists are in the same order: the kept nodes stay, new folders go
  // in between them.
  for (size_t i = 0; i < names.size(); ++i) {
    // With nodes a, c and folders a, b, c, index 1 finds c instead of b and inserts b there, and
    // index 2 then meets c. This relies on SubFolders giving the same names in the same order each
    // time.
    if (i < children_.size() && children_[i]->text_ == names[i]) continue;
    AddChild(names[i], vcl::folders::JoinPath(path_, names[i]), kFolderImage, kOpenFolderImage, static_cast<int>(i));
  }
  item_->setChildIndicatorPolicy(children_.empty() ? QTreeWidgetItem::DontShowIndicatorWhenChildless
                                                   : QTreeWidgetItem::ShowIndicator);
}

bool TTreeNode::Holds(const TTreeNode* node) const {
  for (; node; node = node->parent_)
    if (node == this) return true;
  return false;
}

TTreeNode* TTreeNode::Item(int index) const {
  if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  return children_[static_cast<size_t>(index)].get();
}

TTreeNode* TTreeNode::FindChild(const std::string& text) const {
  for (const auto& child : children_)
    if (child->text_ == text) return child.get();
  return nullptr;
}

void TTreeNode::SetImageIndex(int index) {
  imageIndex_ = index;
  ShowImage();
}

void TTreeNode::SetSelectedIndex(int index) {
  selectedIndex_ = index;
  ShowImage();
}

void TTreeNode::ShowImage() { item_->setIcon(0, view_->Image(Selected() ? selectedIndex_ : imageIndex_)); }

bool TTreeNode::Expanded() const { return item_->isExpanded(); }

void TTreeNode::Expand() {
  // Reading first gives Qt the child items to open; when the itemExpanded handler then calls
  // ReadChildren again, it finds nothing left to do.
  ReadChildren();
  item_->setExpanded(true);
}

void TTreeNode::Collapse() { item_->setExpanded(false); }

bool TTreeNode::Selected() const { return view_->selected_ == this; }

TRect TTreeNode::DisplayRect() const {
  const QRect r = view_->Tree()->visualItemRect(item_);
  // QRect's right() and bottom() are the last pixels inside, so one is added to get the edges just
  // past them: left 10 and width 20 give 29, then 30.
  return TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// ------------------------------------------------------------- TFolderView

TFolderView::TFolderView(TComponent* owner)
    : TWinControl(owner, new vcl::FolderTreeWidget),
      images_{vcl::LazyStyleIcon(QStyle::SP_DirIcon), vcl::LazyStyleIcon(QStyle::SP_DirOpenIcon),
              vcl::LazyStyleIcon(QStyle::SP_ComputerIcon), vcl::LazyStyleIcon(QStyle::SP_DriveHDIcon)} {
  auto* tree = static_cast<vcl::FolderTreeWidget*>(Widget());
  tree->view = this;
  tree->setColumnCount(1);
  tree->setHeaderHidden(true);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  // Deep folders in a narrow pane: the column grows with its texts and the
  // tree scrolls sideways, instead of eliding the names to nothing.
  tree->setIndentation(14);
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* topItem = new QTreeWidgetItem(tree);
  top_.reset(new TTreeNode(this, nullptr, topItem, kComputerText, std::string()));
  top_->imageIndex_ = top_->selectedIndex_ = kComputerImage;
  top_->ShowImage();
  // Marks the drive roots as children already read, so expanding the computer does not try to list
  // its empty path.
  top_->childrenRead_ = true;
  for (const std::string& root : vcl::folders::DriveRoots()) {
    // The label drops the slash that the path keeps: "/media/usb/" shows as "/media/usb".
    const std::string text = root == "/" ? root : root.substr(0, root.size() - 1);
    top_->AddChild(text, root, kDriveImage, kDriveImage);
  }
  topItem->setExpanded(true);

  // The tree is also the receiver of these connections, which lets the destructor cut them with
  // one disconnect.
  QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [](QTreeWidgetItem* item) {
    if (TTreeNode* node = NodeOf(item)) node->ReadChildren();
  });
  // A folder read before is read again at its next expansion, so that
  // folders made or removed meanwhile show. The drive roots stay as read.
  QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, [](QTreeWidgetItem* item) {
    TTreeNode* node = NodeOf(item);
    if (node && node->childrenRead_ && !node->path_.empty()) node->collapsedSinceRead_ = true;
  });
  // The selection, not the current item: Qt makes the first row current
  // when the tree gains focus, which selects nothing.
  QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [this] { SelectionChanged(); });

  SetColor(clWindow);
}

TFolderView::~TFolderView() {
  // The nodes go before the widget: it must not report on them any more.
  auto* tree = static_cast<vcl::FolderTreeWidget*>(Widget());
  if (tree) {
    QObject::disconnect(tree, nullptr, tree, nullptr);
    tree->view = nullptr;
  }
}

QTreeWidget* TFolderView::Tree() const { return static_cast<QTreeWidget*>(Widget()); }

QWidget* TFolderView::Viewport() const { return Tree()->viewport(); }

TTreeNode* TFolderView::NodeOf(QTreeWidgetItem* item) {
  if (!item) return nullptr;
  return reinterpret_cast<TTreeNode*>(item->data(0, Qt::UserRole).value<quintptr>());
}

TTreeNode* TFolderView::Selected() const { return selected_; }

// selected_ is not touched here; Qt's selection signal brings SelectionChanged to set it.
void TFolderView::SetSelected(TTreeNode* node) {
  if (node) {
    Tree()->setCurrentItem(node->item_);
  } else {
    Tree()->clearSelection();
    Tree()->setCurrentItem(nullptr);
  }
}

TTreeNode* TFolderView::GetNodeAt(int x, int y) const { return NodeOf(Tree()->itemAt(x, y)); }

void TFolderView::SelectionChanged() {
  const QList<QTreeWidgetItem*> items = Tree()->selectedItems();
  TTreeNode* node = items.isEmpty() ? nullptr : NodeOf(items.front());
  if (node == selected_) return;
  TTreeNode* old = selected_;
  // Set before the images are refreshed, since ShowImage picks the icon by comparing the node with
  // selected_.
  selected_ = node;
  if (old) old->ShowImage();
  if (node) {
    // Asked before ShowImage, so that an index the handler sets is the one shown.
    if (OnGetSelectedIndex) vcl::Guarded([&] { OnGetSelectedIndex(this, node); });
    node->ShowImage();
  }
  if (OnChange) vcl::Guarded([&] { OnChange(this, node); });
}

QIcon TFolderView::Image(int index) const {
  if (index < 0 || index >= static_cast<int>(images_.size())) return QIcon();
  return images_[static_cast<size_t>(index)];
}

void TFolderView::SetColor(TColor color) {
  TWinControl::SetColor(color);
  ApplyPalette();
}

void TFolderView::FontChanged() {
  TWinControl::FontChanged();
  ApplyPalette();
}

// Base colours the background and Text the names; the text colour comes from the font, so a font
// change has to end here too.
void TFolderView::ApplyPalette() {
  QPalette palette = Tree()->palette();
  palette.setColor(QPalette::Base, ToQColor(Color()));
  palette.setColor(QPalette::Text, ToQColor(Font().Color()));
  Tree()->setPalette(palette);
}
