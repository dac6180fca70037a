/*
 * Keeps a file list, a folder list and a drive selector on the same folder. A change made in a
 * linked control goes to the folder list, whose SetDirectory makes the folder the process's
 * current one, rebuilds its own entries and then updates the others. The links are plain pointers
 * held at both ends, so the link setters and the destructors clear the far end too. In the two
 * list boxes items_ holds the strings and its OnChange brings the Qt widget up to date, at once
 * for folders and on demand for files.
 */
#include "platform/vcl/FileCtrl.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <algorithm>
#include <filesystem>

#include "platform/base/Exception.h"
#include "platform/vcl/FileMask.h"
#include "platform/vcl/FolderEntries.h"
#include "platform/vcl/Guard.h"

namespace {

// The process's current directory; "/" when the system cannot tell it.
std::string CurrentFolder() {
  // The error_code overload reports a failure, such as a deleted current directory, instead of
  // throwing out of a constructor.
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::current_path(ec);
  return ec ? std::string("/") : p.string();
}

// Shows the entries of a list of strings in a list widget, keeping the row.
void ShowInList(QListWidget* list, const TStrings& items) {
  QStringList texts;
  texts.reserve(items.Count());
  for (const std::string& s : items.Items()) texts.push_back(QString::fromStdString(s));
  // Read before clear(), which drops the selection. The row is kept by number, not by text: row 3
  // is selected again among five new entries, but not among three.
  const int row = list->currentRow();
  list->clear();
  list->addItems(texts);
  if (row >= 0 && row < list->count()) list->setCurrentRow(row);
}

}  // namespace

// ------------------------------------------------------------ TFileListBox

TFileListBox::TFileListBox(TComponent* owner) : TWinControl(owner, new QListWidget) {
  items_.OnChange = [this] { ShowItems(); };
  canonical_ = CurrentFolder();
  directory_ = vcl::folders::FolderText(canonical_, vcl::folders::DriveRoots());
  // The list starts with the current folder's files, read once the form
  // description that made it has set its mask and kinds.
  if (!Loading()) Loaded();
}

void TFileListBox::Loaded() {
  // A folder that cannot be read leaves the list empty until the next folder or mask.
  try {
    ReadFolder(canonical_, directory_);
  } catch (const Exception&) {
  }
}

TFileListBox::~TFileListBox() {
  if (dirList_ && dirList_->fileList_ == this) dirList_->fileList_ = nullptr;
}

QListWidget* TFileListBox::List() const { return static_cast<QListWidget*>(Widget()); }

void TFileListBox::SetMask(const std::string& mask) {
  if (mask == mask_) return;
  mask_ = mask;
  Update();
}

void TFileListBox::SetFileType(TFileType fileType) {
  if (fileType == fileType_) return;
  fileType_ = fileType;
  Update();
}

void TFileListBox::SetDirectory(const std::string& path) {
  if (dirList_) {
    // For a different folder the directory list box calls back into ReadFolder, so nothing is left
    // to do here.
    dirList_->SetDirectory(path);
    return;
  }
  const std::string canonical = vcl::folders::OpenableFolder(path);
  if (canonical == canonical_) return;
  vcl::folders::MakeCurrent(canonical);
  ReadFolder(canonical, vcl::folders::FolderText(canonical, vcl::folders::DriveRoots()));
}

void TFileListBox::Update() {
  if (Loading()) return;  // read in Loaded
  ReadFolder(canonical_, directory_);
}

// Builds the new names aside and stores them with their folder only at the end, so an exception
// while reading leaves the old folder, path and names together.
void TFileListBox::ReadFolder(const std::string& canonicalFolder, const std::string& folderText) {
  const vcl::FileMask mask(mask_);
  // Read-only matters only when one of the two kinds is left out.
  const bool withReadOnly = !(fileType_.Contains(ftReadOnly) && fileType_.Contains(ftNormal));
  std::vector<std::string> names;
  // The mask goes first: a name it leaves out costs no system call.
  for (vcl::folders::FileEntry& f : vcl::folders::RegularFiles(
           canonicalFolder, [&](const char* name) { return mask.Matches(name); }, withReadOnly)) {
    // The tests add up: a hidden read-only file needs both ftHidden and ftReadOnly, while ftNormal
    // alone admits only files with neither mark.
    if (f.hidden && !fileType_.Contains(ftHidden)) continue;
    if (f.readOnly && !fileType_.Contains(ftReadOnly)) continue;
    if (!f.hidden && !f.readOnly && !fileType_.Contains(ftNormal)) continue;
    names.push_back(std::move(f.name));
  }
  vcl::folders::SortWithoutCase(names);
  canonical_ = canonicalFolder;
  directory_ = folderText;
  // The refill keeps the row number, so without this the new list would inherit the position
  // selected in the old one.
  List()->setCurrentRow(-1);
  items_.SetItems(std::move(names));
}

void TFileListBox::ShowItems() {
  // A list box that is never seen (the usual one holds the program's file
  // list) fills its widget only when it is shown or its row is used.
  widgetStale_ = true;
  if (Visible()) FillWidget();
}

// Const, with a mutable flag, because ItemIndex has to bring the widget up to date before it can
// read a row.
void TFileListBox::FillWidget() const {
  if (!widgetStale_) return;
  widgetStale_ = false;
  ShowInList(List(), items_);
}

void TFileListBox::SetVisible(bool visible) {
  if (visible) FillWidget();
  TWinControl::SetVisible(visible);
}

int TFileListBox::ItemIndex() const {
  FillWidget();
  return List()->currentRow();
}

void TFileListBox::SetItemIndex(int index) {
  // The fill comes first: a row set on the stale widget would refer to the old entries.
  FillWidget();
  List()->setCurrentRow(index);
}

// ------------------------------------------------------- TDirectoryListBox

TDirectoryListBox::TDirectoryListBox(TComponent* owner) : TWinControl(owner, new QListWidget) {
  // Fills the widget at once, unlike the file list box, because ReadEntries selects a row right
  // after setting the items.
  items_.OnChange = [this] { ShowInList(List(), items_); };
  canonical_ = CurrentFolder();
  const std::vector<std::string> roots = vcl::folders::DriveRoots();
  directory_ = vcl::folders::FolderText(canonical_, roots);
  if (Loading()) return;  // read in Loaded
  ReadEntries(vcl::folders::DriveOf(canonical_, roots));
}

void TDirectoryListBox::Loaded() { ReadEntries(Drive()); }

TDirectoryListBox::~TDirectoryListBox() {
  if (fileList_ && fileList_->dirList_ == this) fileList_->dirList_ = nullptr;
  if (driveCombo_ && driveCombo_->dirList_ == this) driveCombo_->dirList_ = nullptr;
}

QListWidget* TDirectoryListBox::List() const { return static_cast<QListWidget*>(Widget()); }

std::string TDirectoryListBox::Drive() const {
  return vcl::folders::DriveOf(canonical_, vcl::folders::DriveRoots());
}

// Fills texts and itemPaths_ in step, so that a row number finds its full path. With root "/" and
// folder "/usr/share" the entries are "/", "usr" and "share", followed by the subfolders of
// "share".
void TDirectoryListBox::ReadEntries(const std::string& root) {
  std::vector<std::string> texts{root};
  itemPaths_ = {root};
  // The folders from the root down to the current one.
  std::string below = canonical_.size() > root.size() ? canonical_.substr(root.size()) : std::string();
  std::string path = root;
  size_t start = 0;
  while (start < below.size()) {
    size_t end = below.find('/', start);
    if (end == std::string::npos) end = below.size();
    const std::string name = below.substr(start, end - start);
    // An empty piece, from a leading or doubled slash, adds no entry.
    if (!name.empty()) {
      path = vcl::folders::JoinPath(path, name);
      texts.push_back(name);
      itemPaths_.push_back(path);
    }
    start = end + 1;
  }
  // Taken before the subfolders are appended, so it is the row of the open folder: 2 for
  // "/usr/share".
  const int current = static_cast<int>(texts.size()) - 1;
  for (const std::string& name : vcl::folders::SubFolders(canonical_)) {
    texts.push_back(name);
    itemPaths_.push_back(vcl::folders::JoinPath(canonical_, name));
  }
  items_.SetItems(std::move(texts));
  // Must follow SetItems, whose refill restores the old row number, which may be another folder
  // now.
  List()->setCurrentRow(current);
}

std::string TDirectoryListBox::ItemPath(int index) const {
  if (index < 0 || index >= static_cast<int>(itemPaths_.size()))
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  return itemPaths_[static_cast<size_t>(index)];
}

int TDirectoryListBox::ItemIndex() const { return List()->currentRow(); }

void TDirectoryListBox::SetItemIndex(int index) { List()->setCurrentRow(index); }

void TDirectoryListBox::OpenCurrent() {
  const int index = ItemIndex();
  // With nothing selected the row is -1, for which ItemPath would throw.
  if (index >= 0) SetDirectory(ItemPath(index));
}

void TDirectoryListBox::SetDirectory(const std::string& path) {
  const std::string canonical = vcl::folders::OpenableFolder(path);
  if (canonical == canonical_) return;
  vcl::folders::MakeCurrent(canonical);
  const std::vector<std::string> roots = vcl::folders::DriveRoots();
  // Worked out while canonical_ still names the old folder; the drive combo box is touched only
  // when the two drives differ.
  const std::string oldDrive = vcl::folders::DriveOf(canonical_, roots);
  const std::string drive = vcl::folders::DriveOf(canonical, roots);
  // Both members change before the calls below: ReadEntries builds from canonical_, and an
  // OnChange handler that asks for Directory() gets the new path.
  canonical_ = canonical;
  directory_ = vcl::folders::FolderText(canonical, roots);
  ReadEntries(drive);
  if (driveCombo_ && drive != oldDrive) driveCombo_->ShowDrive(drive);
  // Calls ReadFolder, not SetDirectory, which would send the path back here, where it now equals
  // canonical_ and would stop with the files unread.
  if (fileList_) fileList_->ReadFolder(canonical, directory_);
  if (dirLabel_) dirLabel_->SetCaption(directory_);
  // Called directly: a failure in the handler reaches the caller.
  if (OnChange) OnChange(this);
}

// Keeps the link one to one. If A holds F1 and B holds F2, giving F2 to A leaves both F1 and B
// unlinked.
void TDirectoryListBox::SetFileList(TFileListBox* fileList) {
  if (fileList_ == fileList) return;
  if (fileList_) fileList_->dirList_ = nullptr;
  fileList_ = fileList;
  if (!fileList_) return;
  if (fileList_->dirList_) fileList_->dirList_->fileList_ = nullptr;
  fileList_->dirList_ = this;
  // The directory list box decides the folder; a file list already on it is not read again.
  if (fileList_->canonical_ != canonical_) fileList_->ReadFolder(canonical_, directory_);
}

void TDirectoryListBox::SetDirLabel(TControl* label) {
  dirLabel_ = label;
  if (dirLabel_) dirLabel_->SetCaption(directory_);
}

// ---------------------------------------------------------- TDriveComboBox

TDriveComboBox::TDriveComboBox(TComponent* owner) : TWinControl(owner, new QComboBox) {
  QComboBox* combo = Combo();
  for (const std::string& root : vcl::folders::DriveRoots()) {
    // Both lists grow in the same order, so a combo index is also an index into items_.
    items_.Add(root);
    combo->addItem(QString::fromStdString(root));
  }
  ShowDrive(vcl::folders::DriveOf(CurrentFolder(), items_.Items()));
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so ShowDrive can move
  // the selection without coming back through SetDrive.
  QObject::connect(combo, &QComboBox::activated, combo, [this](int index) {
    if (index >= 0 && index < items_.Count()) vcl::Guarded([&] { SetDrive(items_[index]); });
  });
}

TDriveComboBox::~TDriveComboBox() {
  if (dirList_ && dirList_->driveCombo_ == this) dirList_->driveCombo_ = nullptr;
}

QComboBox* TDriveComboBox::Combo() const { return static_cast<QComboBox*>(Widget()); }

std::string TDriveComboBox::Drive() const {
  const int index = Combo()->currentIndex();
  return index >= 0 && index < items_.Count() ? items_[index] : std::string("/");
}

void TDriveComboBox::ShowDrive(const std::string& root) {
  // The roots are looked up with a closing slash: "/mnt/disk" becomes "/mnt/disk/" and an empty
  // text becomes "/". A root not in the list leaves the selection as it was.
  const std::string withSlash = root.empty() || root.back() != '/' ? root + "/" : root;
  const int index = items_.IndexOf(withSlash);
  if (index < 0) return;
  Combo()->setCurrentIndex(index);
  SetCaption(withSlash);
}

// Compares drives, not folders: with "/usr/share" open on "/", choosing "/" again keeps that
// folder instead of jumping to the root.
void TDriveComboBox::SetDrive(const std::string& root) {
  ShowDrive(root);
  if (dirList_ && dirList_->Drive() != Drive()) dirList_->SetDirectory(Drive());
}

void TDriveComboBox::SetDirList(TDirectoryListBox* dirList) {
  if (dirList_ == dirList) return;
  if (dirList_) dirList_->driveCombo_ = nullptr;
  dirList_ = dirList;
  if (!dirList_) return;
  if (dirList_->driveCombo_) dirList_->driveCombo_->dirList_ = nullptr;
  dirList_->driveCombo_ = this;
  // On linking, the combo box takes over the drive of the directory list box, whose folder stays
  // as it is.
  ShowDrive(dirList_->Drive());
}
