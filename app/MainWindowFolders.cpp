// The browsing window's folder tree and file-type list: a choice in either
// becomes a new file list and a fresh first page.
#include <array>
#include <stdexcept>

#include "app/MainWindow1.h"
#include "app/SoundCues.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FolderView.h"
#include "platform/win/ShellIcon.h"
#include "platform/win/SoundCall.h"

namespace {

// The masks of the file-type list's entries, by index.
constexpr std::array<const char*, 13> kFileTypeMasks{
    "*.bmp;*.tif;*.tiff;*.jpg;*.jpeg;*.jpe;*.pcx;*.png;*.avi;*.mpg;*.mpeg;*.wav;*.wave;*.mid;*.midi",
    "*.bmp;*.tif;*.tiff;*.jpg;*.jpeg;*.jpe;*.pcx;*.png",
    "*.avi;*.mpg;*.mpeg",
    "*.wav;*.wave;*.mid;*.midi",
    "*.bmp",
    "*.tif;*.tiff",
    "*.jpg;*.jpeg;*.jpe",
    "*.pcx",
    "*.png",
    "*.avi",
    "*.mpg;*.mpeg",
    "*.wav;*.wave",
    "*.mid;*.midi",
};

}  // namespace

void TMainForm1::FolderView1Change(TObject*, TTreeNode* node) {
  // 1. The click effect.
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  // 2. and 3. The folder, its list and its first page, as one chain: a node
  // that names no folder one can enter (the computer's), or any failure
  // further on, ends the chain without a message.
  try {
    if (node) FileListBox1->SetDirectory(node->Path());
  } catch (const std::exception&) {
  }
}

void TMainForm1::DirectoryListBox1Change(TObject*) { ShowFirstPage(); }

void TMainForm1::ComboBox3Change(TObject*) {
  const int index = ComboBox3->ItemIndex();
  // The list is read again only when the mask text changes.
  if (index >= 0 && index < static_cast<int>(kFileTypeMasks.size()))
    FileListBox1->SetMask(kFileTypeMasks[static_cast<size_t>(index)]);
  ShowFirstPage();
}

void TMainForm1::ShowFirstPage() {
  // 1. Page 1.
  PageNo = 1;
  // 2. The forward effect code.
  Button2Click(nullptr);
  // 3. The files of the new list.
  FileCount = FileListBox1->Items().Count();
  // 4. The first file.
  FileIndex = 0;
  // 5. The page fill, with nothing decoded ahead for the old list kept.
  DropPreparedFileNames();
  Button4Click(nullptr);
}

void TMainForm1::FolderView1GetSelectedIndex(TObject*, TTreeNode* node) {
  if (!node || !node->Selected()) return;
  SHFILEINFOA info{};
  // Only the index of the open icon is asked for: no icon handle to release.
  if (SHGetFileInfoA(node->Path().c_str(), 0, &info, sizeof(info),
                          SHGFI_SYSICONINDEX | SHGFI_OPENICON | SHGFI_SMALLICON) != 0)
    node->SetSelectedIndex(info.iIcon);
}
