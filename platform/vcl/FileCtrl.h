// The three linked file-list controls of the class library: the file list
// box (the bare names of a folder's files that match a mask), the directory
// list box (makes a folder the current directory of the process and has its
// file list box read it) and the drive combo box (the drive roots).
//
// A new folder reaches them in one order: the folder becomes current, the
// file list is read for it, the directory list box's label gets its path,
// then its OnChange runs. Naming the folder already shown does nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/Control.h"
#include "platform/vcl/Strings.h"

class QListWidget;
class QComboBox;
class TDirectoryListBox;
class TDriveComboBox;

// The kinds of directory entries a file list box lists. Here a regular file
// is hidden when its name begins with "." and read-only when the user cannot
// write it; a regular file with neither is normal. The system, volume,
// directory and archive kinds have no entries of their own here: folders and
// entries that are not regular files are never listed.
enum class TFileAttr { ftReadOnly, ftHidden, ftSystem, ftVolumeID, ftDirectory, ftArchive, ftNormal };
using enum TFileAttr;
using TFileType = Set<TFileAttr>;

class TFileListBox : public TWinControl {
 public:
  explicit TFileListBox(TComponent* owner);
  ~TFileListBox() override;

  // Patterns separated by ";". Setting a text that differs (compared
  // exactly) reads the list again.
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& mask);
  // Lists a file when each of its kinds is in the set (a normal file: when
  // ftNormal is). Default: ftNormal.
  TFileType FileType() const { return fileType_; }
  void SetFileType(TFileType fileType);

  // The folder listed, as FolderText writes it.
  const std::string& Directory() const { return directory_; }
  // Hands the path to the linked directory list box; without one, makes
  // the folder current and reads it when it differs from the one listed.
  // Throws Exception, before anything changes, when it cannot be opened.
  void SetDirectory(const std::string& path);

  // The bare names, sorted without regard to case.
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  // Reads the list of the current folder again.
  void Update();

  int ItemIndex() const;
  void SetItemIndex(int index);

  void SetVisible(bool visible) override;
  bool PassInputToWidget() const override { return true; }

 protected:
  void Loaded() override;

 private:
  friend class TDirectoryListBox;
  // Lists an already current folder (the directory list box's hand-over),
  // its path as FolderText writes it.
  void ReadFolder(const std::string& canonicalFolder, const std::string& folderText);
  void ShowItems();
  void FillWidget() const;
  QListWidget* List() const;

  mutable bool widgetStale_ = false;
  std::string mask_ = "*";
  TFileType fileType_{ftNormal};
  std::string directory_;
  std::string canonical_;
  TStrings items_;
  TDirectoryListBox* dirList_ = nullptr;
};

class TDirectoryListBox : public TWinControl {
 public:
  explicit TDirectoryListBox(TComponent* owner);
  ~TDirectoryListBox() override;

  // The current folder, as FolderText writes it: the process's current
  // directory when the control is made.
  const std::string& Directory() const { return directory_; }
  // When the path names another folder than the current one (canonical
  // paths compared): makes it the current directory of the process, has the
  // linked file list box read it, writes its path into DirLabel's caption
  // and calls OnChange, in that order. Throws Exception before anything
  // changes when the folder is missing, no folder or closed to the user.
  // Exceptions of OnChange reach the caller.
  void SetDirectory(const std::string& path);
  // The drive root the current folder lies on.
  std::string Drive() const;

  // Entry 0 is the root of the current drive, then the folders down to the
  // current one, then its subfolders (not hidden, sorted without regard to
  // case). The texts are the folder names; ItemPath gives the full paths.
  const TStrings& Items() const { return items_; }
  std::string ItemPath(int index) const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  // Opens the selected entry: SetDirectory of its full path.
  void OpenCurrent();

  TFileListBox* FileList() const { return fileList_; }
  void SetFileList(TFileListBox* fileList);
  TControl* DirLabel() const { return dirLabel_; }
  void SetDirLabel(TControl* label);

  TNotifyEvent OnChange;

  bool PassInputToWidget() const override { return true; }

 protected:
  void Loaded() override;

 private:
  friend class TFileListBox;
  friend class TDriveComboBox;
  // The entries of the current folder, which lies on the drive `root`.
  void ReadEntries(const std::string& root);
  QListWidget* List() const;

  std::string directory_;
  std::string canonical_;
  TStrings items_;
  std::vector<std::string> itemPaths_;
  TFileListBox* fileList_ = nullptr;
  TControl* dirLabel_ = nullptr;
  TDriveComboBox* driveCombo_ = nullptr;
};

class TDriveComboBox : public TWinControl {
 public:
  explicit TDriveComboBox(TComponent* owner);
  ~TDriveComboBox() override;

  // The drive roots: "/", then the mount points of user volumes.
  const TStrings& Items() const { return items_; }
  // The selected root ("/" at first).
  std::string Drive() const;
  // Selects the root; the linked directory list box then opens it when its
  // folder lies on another drive.
  // Text is the selected root too.
  void SetDrive(const std::string& root);

  TDirectoryListBox* DirList() const { return dirList_; }
  void SetDirList(TDirectoryListBox* dirList);

  bool PassInputToWidget() const override { return true; }

 private:
  friend class TDirectoryListBox;
  // Shows the root without telling the directory list box.
  void ShowDrive(const std::string& root);
  QComboBox* Combo() const;

  TStrings items_;
  TDirectoryListBox* dirList_ = nullptr;
};
