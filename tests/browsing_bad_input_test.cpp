// The browsing window over folders that fight back: folders that vanish or
// stop being folders after the tree read them, link loops, entries that
// are no files, files that vanish or change before their panel is filled,
// awkward names and a folder of 100 000 files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FolderView.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "tests/support/BrowsingTest.h"

namespace fs = std::filesystem;

namespace {

using testing_support::BrowsingTest;
using testing_support::Click;
using testing_support::NodeFor;
using testing_support::WritePicture;
using testing_support::WritePictures;

std::string Cwd() { return fs::current_path().string(); }

// The colour in the middle of what a panel shows.
QColor MiddleColour(TGKitMultimediaPlay* panel) {
  const QImage shot = panel->Widget()->grab().toImage();
  return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

class BadInput : public BrowsingTest {};

TEST_F(BadInput, AFolderThatCannotBeEnteredAnyMoreLeavesEverythingAsItWas) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> spoil;
  } cases[] = {
      {"removed", [](const std::string& p) { fs::remove_all(p); }},
      {"now a regular file",
       [](const std::string& p) {
         fs::remove_all(p);
         WritePicture(p, 0xFF0000);
       }},
      {"now a FIFO",
       [](const std::string& p) {
         fs::remove_all(p);
         ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
       }},
      {"now a broken link",
       [](const std::string& p) {
         fs::remove_all(p);
         fs::create_symlink(p + "-gone", p);
       }},
  };
  const std::vector<std::string> names = WritePictures(Dir(), 3);
  for (const auto& c : cases) {
    fs::create_directory(Dir() + "/" + c.what);
    WritePictures(Dir() + "/" + c.what, 2);
  }
  BootAndBrowse();
  ChooseFolder(Dir());
  Click(MainForm1->SSButton13);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string victim = Dir() + "/" + c.what;
    TTreeNode* node = NodeFor(MainForm1->FolderView1, victim);
    ASSERT_NE(node, nullptr);
    c.spoil(victim);
    MainForm1->FolderView1->SetSelected(node);
    EXPECT_EQ(Cwd(), fs::canonical(Dir()).string());
    EXPECT_EQ(MainForm1->FileCount, 3);
    EXPECT_EQ(MainForm1->PageNo, 2);
    EXPECT_EQ(MainForm1->FileIndex, 1);
    EXPECT_EQ(PanelFile(0, 1), names[1]);
    EXPECT_TRUE(errors_.empty()) << "a failure in the tree's chain is silent";
    // Expanding the node of what is no folder any more finds nothing and does not fail.
    node->Expand();
    EXPECT_EQ(node->Count(), 0);
    MainForm1->FolderView1->SetSelected(nullptr);
  }
}

TEST_F(BadInput, LinkLoopsUnderTheTreeNeitherHangNorMisleadIt) {
  WritePictures(Dir(), 2);
  fs::create_directory_symlink(".", Dir() + "/loop");
  fs::create_symlink(Dir() + "/ping", Dir() + "/pong");  // two links naming each other
  fs::create_symlink(Dir() + "/pong", Dir() + "/ping");
  BootAndBrowse();
  ChooseFolder(Dir());
  // Deep into the loop: each level is read when it expands, so it never ends on its own.
  TTreeNode* node = NodeFor(MainForm1->FolderView1, Dir());
  ASSERT_NE(node, nullptr);
  for (int level = 0; level < 6; ++level) {
    node->Expand();
    EXPECT_EQ(node->FindChild("ping"), nullptr);
    EXPECT_EQ(node->FindChild("pong"), nullptr);
    node = node->FindChild("loop");
    ASSERT_NE(node, nullptr) << "level " << level;
  }
  EXPECT_EQ(node->Path(), Dir() + "/loop/loop/loop/loop/loop/loop");
  // The same folder as the one browsed, reached through the loop: nothing happens.
  Click(MainForm1->SSButton13);
  MainForm1->FolderView1->SetSelected(node);
  EXPECT_EQ(MainForm1->PageNo, 2);
  EXPECT_EQ(Cwd(), fs::canonical(Dir()).string());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(BadInput, EntriesThatAreNoFilesAreNeitherListedNorOpened) {
  const std::vector<std::string> names = WritePictures(Dir(), 2, "png");
  ASSERT_EQ(::mkfifo((Dir() + "/fifo.png").c_str(), 0644), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", (Dir() + "/socket.png").c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  const bool device = ::mknod((Dir() + "/device.png").c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0;
  fs::create_symlink(Dir() + "/fifo.png", Dir() + "/tofifo.png");
  BootAndBrowse();
  ChooseLayout(4);
  ChooseFolder(Dir());  // a FIFO opened here would block the test for good
  EXPECT_EQ(MainForm1->FileListBox1->Items().Items(), names);
  EXPECT_EQ(MainForm1->FileCount, 2);
  EXPECT_EQ(PanelFile(4, 1), names[0]);
  EXPECT_EQ(PanelFile(4, 2), names[1]);
  for (int k = 3; k <= 16; ++k) EXPECT_EQ(PanelFile(4, k), Blank());
  ::close(sock);
  if (!device) GTEST_SKIP() << "no device node could be made (needs root); FIFO and socket were checked";
}

TEST_F(BadInput, AFileThatVanishesOrChangesBeforeItsPanelShowsTheBlankImageOrTheNewContent) {
  for (int i = 0; i < 3; ++i) WritePicture(Dir() + "/p" + std::to_string(i) + ".png", 0x0000FF, 64, 48);
  BootAndBrowse();
  ChooseFolder(Dir());
  TGKitMultimediaPlay* panel = MainForm1->Image1_1;
  ProcessEvents(20);
  EXPECT_EQ(MiddleColour(panel), QColor(0, 0, 255));

  // Gone after the listing.
  fs::remove(Dir() + "/p1.png");
  Click(MainForm1->SSButton13);
  EXPECT_EQ(PanelFile(0, 1), Blank());
  // Changed after the listing: the page shows the new picture, never the old.
  Click(MainForm1->SSButton11);
  WritePicture(Dir() + "/p0.png", 0x00FF00, 80, 60);
  Click(MainForm1->SSButton13);
  Click(MainForm1->SSButton11);
  EXPECT_EQ(PanelFile(0, 1), "p0.png");
  ProcessEvents(20);
  EXPECT_EQ(MiddleColour(panel), QColor(0, 255, 0));
  // Same size, same second: the new content all the same.
  WritePicture(Dir() + "/p2.png", 0xFF0000, 64, 48);
  Click(MainForm1->SSButton14);
  ProcessEvents(20);
  EXPECT_EQ(PanelFile(0, 1), "p2.png");
  EXPECT_EQ(MiddleColour(panel), QColor(255, 0, 0));
}

TEST_F(BadInput, AwkwardNamesAreShownAndSelectedByTheirOwnBytes) {
  const std::vector<std::string> names = {
      " lead space.png", "-dash.png", "new\nline.bmp", "quo\"te's.jpg", "raw\xff\xfe.png", "with space.bmp",
  };
  for (const std::string& n : names) WritePicture(Dir() + "/" + n, 0x336699);
  BootAndBrowse();
  ChooseLayout(3);
  ChooseFolder(Dir());
  const std::vector<std::string> listed = MainForm1->FileListBox1->Items().Items();
  ASSERT_EQ(listed.size(), names.size());
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(PanelFile(3, k), listed[k - 1]);
    EXPECT_EQ(layouts::MediaPanel(*MainForm1, 3, k)->MediaType(), 1) << listed[k - 1];
  }
  EXPECT_EQ(MainForm1->SelFileName, listed[0]);
  EXPECT_EQ(MainForm1->SelMediaType, 1);
}

TEST_F(BadInput, AHundredThousandFilesAreCountedAndPaged) {
  for (int i = 0; i < 100000; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "/e%06d.%s", i, i % 2 ? "PNG" : "bmp");
    const int fd = ::open((Dir() + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  BootAndBrowse();
  ChooseLayout(4);
  ChooseFolder(Dir());
  EXPECT_EQ(MainForm1->FileCount, 100000);
  EXPECT_EQ(MainForm1->SLabel2->Caption(), "100000 Files");
  EXPECT_EQ(MainForm1->SLabel3->Caption(), "1/6250 Page");
  EXPECT_EQ(MainForm1->Pages16, 6250);
  Click(MainForm1->SSButton14);
  EXPECT_EQ(MainForm1->PageNo, 6250);
  EXPECT_EQ(MainForm1->FileIndex, 99984);
  EXPECT_EQ(MainForm1->SLabel3->Caption(), "6250/6250 Page");
  // Empty files load as nothing: blank panels, and the list's last name first.
  EXPECT_EQ(PanelFile(4, 1), Blank());
  EXPECT_EQ(MainForm1->FileListBox1->Items()[99984], "e099984.bmp");
  fs::remove_all(Dir());
}

}  // namespace

namespace {

// A failure in the chain that a folder choice starts is silent; the same
// failure started from the file-type list reaches the exception box.
TEST_F(BadInput, AFailingPageFillIsSilentFromTheTreeAndReportedFromTheFileTypeList) {
  const std::string empty = Dir() + "/empty";
  fs::create_directory(empty);
  WritePictures(Dir(), 2);
  BootAndBrowse();
  ChooseFolder(Dir());
  fs::remove(ProgramDir() + "Black.bmp");  // the blank image itself cannot load any more
  ChooseFolder(empty);
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(Cwd(), fs::canonical(empty).string()) << "the folder changed before the fill failed";
  PickFileType(0);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Black.bmp"), std::string::npos) << errors_[0];
}

}  // namespace
