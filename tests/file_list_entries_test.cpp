// The file list over folders with awkward entries: sockets, device nodes and
// FIFOs, names that no shell would like, names that are not UTF-8 or not
// ASCII, and a folder of 100 000 files. Also the shell's folder icon call.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QListWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FolderEntries.h"
#include "platform/win/ShellIcon.h"
#include "tests/support/ControlTesting.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// The temporary stream is destroyed at the end of the statement, so the byte is written and the
// file closed before the caller goes on. A failed open goes unreported here and shows up later as
// a name absent from a list.
void Touch(const std::string& path) { std::ofstream(path, std::ios::binary) << "x"; }

class FileListEntries : public ::testing::Test {
 protected:
  // The application object has to exist before the first control is made. The canonical path has
  // no symbolic links left in it, and the working directory is noted so that TearDown can put it
  // back.
  void SetUp() override {
    fixtures::EnsureApplication();
    savedCwd_ = fs::current_path();
    dir_ = fs::canonical(scratch_.Path()).string();
  }
  // TearDown runs before the members are destroyed, so the process has left the scratch folder by
  // the time scratch_ goes.
  void TearDown() override { fs::current_path(savedCwd_); }
  // Each call builds a new list box, so no mask or selection carries over from one case to the
  // next. File types and mask are set before the folder, and the names come back as the list holds
  // them, in its order.
  std::vector<std::string> List(const std::string& mask) {
    TFileListBox list(nullptr);
    list.SetFileType(TFileType{ftReadOnly, ftHidden, ftNormal});
    list.SetMask(mask);
    list.SetDirectory(dir_);
    return list.Items().Items();
  }
  fixtures::ScratchFolder scratch_{"file_list_entries"};
  fs::path savedCwd_;
  std::string dir_;
};

TEST_F(FileListEntries, SocketsDevicesFifosAndFoldersAreNeverListed) {
  Touch(dir_ + "/real.png");
  ASSERT_EQ(::mkfifo((dir_ + "/fifo.png").c_str(), 0644), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = dir_ + "/socket.png";
  // sun_path is a fixed array. A longer path would be cut by snprintf, and bind would then make a
  // socket under another name; the strict comparison leaves room for the closing zero.
  ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
  std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", socketPath.c_str());
  // Binding is what makes the socket's entry in the folder, and that entry outlives the descriptor
  // closed below.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  fs::create_directory(dir_ + "/folder.png");
  // Both links lead to something that is not a regular file, so leaving them out takes a look at
  // the target and not at the link alone.
  fs::create_symlink(dir_ + "/folder.png", dir_ + "/folderlink.png");
  fs::create_symlink(dir_ + "/fifo.png", dir_ + "/fifolink.png");
  // Making a device node usually needs privileges, so the result is kept instead of asserted and
  // the other kinds are still tested without it.
  const bool device = ::mknod((dir_ + "/device.png").c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;

  // A FIFO opened for reading would block here: the listing must not open it.
  EXPECT_EQ(List("*.png"), std::vector<std::string>{"real.png"});
  ::close(sock);
  // The skip comes after the expectations, so a wrong listing above still fails the test.
  if (!device) GTEST_SKIP() << "no device node could be made here (needs root); the other kinds were checked";
}

TEST_F(FileListEntries, NamesThatShellsDislikeAndBytesThatAreNotUtf8AreListedAsTheyAre) {
  // A hex escape swallows every hex digit that follows it, so each one here is followed by a dot,
  // another escape or a letter outside a to f. A name added with such a letter next needs its
  // literal split.
  const std::vector<std::string> names = {
      "with space.png", "quote\"d.png", "single'q.png", "-leading.png", "new\nline.png", "bad\xff\xfe.png",
      "caf\xc3\xa9.PNG", "\xc3\x89t\xc3\xa9.png",
  };
  for (const std::string& n : names) Touch(dir_ + "/" + n);
  const std::vector<std::string> listed = List("*.png");
  // The names are all different, so an equal count together with finding every name rules out both
  // extra and repeated entries.
  EXPECT_EQ(listed.size(), names.size());
  for (const std::string& n : names)
    EXPECT_NE(std::find(listed.begin(), listed.end(), n), listed.end()) << n;
  // The order is the one the comparison without case gives, on every pair.
  for (size_t i = 1; i < listed.size(); ++i)
    EXPECT_TRUE(vcl::folders::LessWithoutCase(listed[i - 1], listed[i])) << listed[i - 1] << " / " << listed[i];
}

TEST_F(FileListEntries, CaseIsIgnoredBeyondAsciiInMasksAndOrder) {
  for (const char* n : {"\xc3\xa4pfel.png", "\xc3\x84RGER.png", "zebra.png", "Apfel.png", "b.png"}) Touch(dir_ + "/" + n);
  // Order counts, as whole vectors are compared. Without case, "p" comes before "r", so the small
  // a-umlaut name precedes the capital one, although byte 0x84 is below 0xA4. In the third mask
  // one letter and four marks fit both names: five characters, but six bytes, before the dot.
  const struct {
    std::string mask;
    std::vector<std::string> expected;
  } cases[] = {
      // a, b, z, then the a-umlaut names (U+00E4 sorts after ASCII letters).
      {"*.png", {"Apfel.png", "b.png", "zebra.png", "\xc3\xa4pfel.png", "\xc3\x84RGER.png"}},
      {"\xc3\xa4*", {"\xc3\xa4pfel.png", "\xc3\x84RGER.png"}},  // lower case pattern takes the capital
      {"\xc3\x84????.PNG", {"\xc3\xa4pfel.png", "\xc3\x84RGER.png"}},
      {"\xc3\x84RGER.*", {"\xc3\x84RGER.png"}},
      {"?pfel.png", {"Apfel.png", "\xc3\xa4pfel.png"}},  // "?" is one character, not one byte
  };
  for (const auto& c : cases) EXPECT_EQ(List(c.mask), c.expected) << c.mask;
}

TEST_F(FileListEntries, AHundredThousandFilesAreListedAndCounted) {
  const std::string many = dir_ + "/many";
  fs::create_directory(many);
  int expected = 0;
  // The numbers run down from 099999 to 000000, so creation order is the reverse of the order
  // wanted. Of each five files the one with remainder 0 is a "txt", which leaves 80000 expected
  // matches.
  for (int i = 0; i < 100000; ++i) {
    char name[16];
    // Four of five match the mask, in mixed case; the fifth does not.
    const char* ext = i % 5 == 0 ? "txt" : i % 5 == 1 ? "JPG" : i % 5 == 2 ? "png" : i % 5 == 3 ? "Bmp" : "wav";
    std::snprintf(name, sizeof name, "n%06d.%s", 99999 - i, ext);
    // Each descriptor is closed at once; 100000 open ones would run into the limit for a process.
    const int fd = ::open((many + "/" + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    if (i % 5 != 0) ++expected;
  }
  TFileListBox list(nullptr);
  // The patterns are in lower case while the files carry "JPG" and "Bmp", so the count comes out
  // right only if case is ignored for each pattern of the list.
  list.SetMask("*.bmp;*.tif;*.tiff;*.jpg;*.jpeg;*.jpe;*.pcx;*.png;*.avi;*.mpg;*.mpeg;*.wav;*.wave;*.mid;*.midi");
  list.SetDirectory(many);
  ASSERT_EQ(list.Items().Count(), expected);
  // Strictly less also rules out a name listed twice. The assertion stops at the first bad pair
  // instead of reporting thousands.
  for (int i = 1; i < list.Items().Count(); ++i)
    ASSERT_LT(list.Items()[i - 1], list.Items()[i]) << "at " << i;  // numbered names: byte order is the order
  fs::remove_all(many);
}

TEST_F(FileListEntries, ASeenListShowsItsNamesAndAnUnseenOneFillsItsRowsWhenShown) {
  Touch(dir_ + "/a.png");
  Touch(dir_ + "/b.png");
  TFileListBox list(nullptr);
  list.SetMask("*.png");
  list.SetDirectory(dir_);
  list.SetVisible(true);
  auto* widget = static_cast<QListWidget*>(list.Widget());
  ASSERT_EQ(widget->count(), 2);
  EXPECT_EQ(widget->item(1)->text(), "b.png");
  Touch(dir_ + "/c.png");
  list.SetVisible(false);
  // The names and the widget's rows are separate: a hidden list reads the third name here, and the
  // row for it has to be in the widget by the time index 2 is selected.
  list.Update();
  EXPECT_EQ(list.Items().Count(), 3);
  list.SetItemIndex(2);  // using a row fills the rows first
  EXPECT_EQ(widget->count(), 3);
  EXPECT_EQ(list.ItemIndex(), 2);
}

TEST(ShellIcon, OnlyAFolderAskedForItsIconIndexGetsOne) {
  fixtures::ScratchFolder scratch("shell_icon");
  const std::string folder = scratch.Path().string();
  Touch(folder + "/file.png");
  fs::create_symlink(folder, folder + "/link");
  const UINT open = SHGFI_SYSICONINDEX | SHGFI_OPENICON | SHGFI_SMALLICON;
  const struct {
    std::string path;
    UINT flags;
    bool answered;
    int icon;
  } cases[] = {
      {folder, open, true, kSysOpenFolderIcon},
      {folder + "/link", open, true, kSysOpenFolderIcon},
      {"/", open, true, kSysOpenFolderIcon},
      {folder, SHGFI_SYSICONINDEX | SHGFI_SMALLICON, true, kSysFolderIcon},
      {folder, SHGFI_OPENICON | SHGFI_SMALLICON, false, -7},  // no index asked for
      {"", open, false, -7},                                    // the computer's node
      {folder + "/file.png", open, false, -7},
      {folder + "/missing", open, false, -7},
  };
  for (const auto& c : cases) {
    SHFILEINFOA info;
    // The preset -7 is no expected icon index, so finding it afterwards shows that a refused call
    // left the field alone.
    info.iIcon = -7;
    EXPECT_EQ(SHGetFileInfoA(c.path.c_str(), 0, &info, sizeof(info), c.flags) != 0, c.answered) << c.path;
    EXPECT_EQ(info.iIcon, c.icon) << c.path;
    EXPECT_EQ(info.hIcon, nullptr);
  }
}

}  // namespace
