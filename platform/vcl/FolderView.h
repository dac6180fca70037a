// The folder tree: one top node for the computer, the drive roots below it
// and, read when a node first expands, the subfolders of each folder (not
// hidden, sorted without regard to case). Every node carries its folder's
// full path; a drive root's ends in "/" and the computer's is empty, so
// applying it as a folder fails.
#pragma once

#include <QIcon>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Control.h"
#include "platform/win/ShellIcon.h"

class QTreeWidget;
class QTreeWidgetItem;
class TFolderView;
namespace vcl { class FolderTreeWidget; }

// The folder tree's small images, by index: the system's small-icon image
// list, which the shell's icon call answers in.
constexpr int kFolderImage = kSysFolderIcon;
constexpr int kOpenFolderImage = kSysOpenFolderIcon;
constexpr int kComputerImage = kSysComputerIcon;
constexpr int kDriveImage = kSysDriveIcon;

class TTreeNode {
 public:
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  const std::string& Text() const { return text_; }
  // The folder's full path; empty for the computer.
  const std::string& Path() const { return path_; }

  // The image shown while the node is not selected, and while it is.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);

  TTreeNode* Parent() const { return parent_; }
  // The child nodes; a folder's are read when it first expands, and read
  // again when it expands after a collapse (nodes of folders still there
  // are kept, with their own children and the selection).
  int Count() const { return static_cast<int>(children_.size()); }
  TTreeNode* Item(int index) const;
  // The child with that text; null when none.
  TTreeNode* FindChild(const std::string& text) const;

  bool Expanded() const;
  void Expand();
  void Collapse();
  bool Selected() const;
  // Where the node's row lies, in the coordinates of the tree's viewport.
  TRect DisplayRect() const;

 private:
  friend class TFolderView;
  TTreeNode(TFolderView* view, TTreeNode* parent, QTreeWidgetItem* item, std::string text, std::string path);
  void ReadChildren();
  // Brings the children in line with the folder's subfolders of today.
  void RereadChildren();
  // Whether `node` is this node or lies below it.
  bool Holds(const TTreeNode* node) const;
  TTreeNode* AddChild(const std::string& text, const std::string& path, int image, int selectedImage,
                      int position = -1);
  void ShowImage();

  TFolderView* view_;
  TTreeNode* parent_;
  QTreeWidgetItem* item_;  // owned by the tree widget
  std::string text_;
  std::string path_;
  int imageIndex_ = kFolderImage;
  int selectedIndex_ = kOpenFolderImage;
  bool childrenRead_ = false;
  bool collapsedSinceRead_ = false;
  std::vector<std::unique_ptr<TTreeNode>> children_;
};

using TTVChangedEvent = std::function<void(TObject* sender, TTreeNode* node)>;
using TTVExpandedEvent = std::function<void(TObject* sender, TTreeNode* node)>;

class TFolderView : public TWinControl {
 public:
  explicit TFolderView(TComponent* owner);
  ~TFolderView() override;

  // The computer's node, holding the drive roots.
  TTreeNode* TopNode() const { return top_.get(); }
  // The selected node; null when none is.
  TTreeNode* Selected() const;
  // Selects the node (null clears the selection); OnChange follows.
  void SetSelected(TTreeNode* node);
  // The node whose row lies under the point of the viewport; null when none.
  TTreeNode* GetNodeAt(int x, int y) const;
  // The widget that receives the tree's mouse input.
  QWidget* Viewport() const;

  // Whether a right-button press selects the node under the cursor.
  bool RightClickSelect() const { return rightClickSelect_; }
  void SetRightClickSelect(bool on) { rightClickSelect_ = on; }

  void SetColor(TColor color) override;

  // After the selection changed; the node may be null.
  TTVChangedEvent OnChange;
  // Asked for a node's selected image when the node becomes selected.
  TTVExpandedEvent OnGetSelectedIndex;

  bool PassInputToWidget() const override { return true; }

  // The image of an index (kFolderImage ...); a null icon for an unknown one.
  QIcon Image(int index) const;

 protected:
  void FontChanged() override;

 private:
  friend class TTreeNode;
  friend class vcl::FolderTreeWidget;
  QTreeWidget* Tree() const;
  static TTreeNode* NodeOf(QTreeWidgetItem* item);
  void SelectionChanged();
  void ApplyPalette();

  // By index; made once, and fetched from the style when first drawn.
  std::array<QIcon, 4> images_;
  std::unique_ptr<TTreeNode> top_;
  bool rightClickSelect_ = false;
  TTreeNode* selected_ = nullptr;
};
