// The linked file-list controls on real folders: which entries a mask and a
// set of file kinds list, the order in which a new folder reaches the file
// list, the label and the change handler, and what a folder that cannot be
// opened leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vcl/Control.h"
#include "platform/base/Exception.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FileMask.h"
#include "platform/vcl/FolderEntries.h"
#include "platform/vcl/Strings.h"
#include "tests/support/ControlTesting.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// The tests build real files and folders, drive the list controls through their setters and
// compare the entry texts in order. A path given to either of two linked lists goes through the
// directory list box, which makes the folder current, brings the file list and the label up to
// date and then calls OnChange. A path that cannot be opened has to leave all of these as they
// were. The current folder belongs to the whole process, so the fixture saves and restores it.
// Masks, string lists and drive roots are also tested alone, without a folder on disk.
const char* const kAllKinds =
    "*.bmp;*.tif;*.tiff;*.jpg;*.jpeg;*.jpe;*.pcx;*.png;*.avi;*.mpg;*.mpeg;*.wav;*.wave;*.mid;*.midi";

// The temporary stream closes at the end of the statement, so the file is complete before the next
// line lists the folder.
void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

std::vector<std::string> Names(const TStrings& items) { return items.Items(); }

// Gives each test a scratch folder and puts the current folder back afterwards, since the
// directory list changes it.
class FileControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::EnsureApplication();
    savedCwd_ = fs::current_path();
    // Resolved to its canonical form because the tests compare folder paths as text with the
    // current folder; a symbolic link in the path of the scratch folder would make equal folders
    // look different.
    root_ = fs::canonical(scratch_.Path()).string();
  }
  // Runs before scratch_ is destroyed, so the process no longer stands in the folder when it goes.
  void TearDown() override { fs::current_path(savedCwd_); }

  // A folder of its own under the scratch folder, with the files named.
  std::string MakeFolder(const std::string& name, const std::vector<std::string>& files = {}) {
    const fs::path dir = fs::path(root_) / name;
    // Creates missing parents too, so a name such as "tree/inner" works.
    fs::create_directories(dir);
    for (const std::string& f : files) Touch(dir / f);
    return dir.string();
  }

  fixtures::ScratchFolder scratch_{"file_controls"};
  fs::path savedCwd_;
  std::string root_;
};

// ------------------------------------------------------------ entries

TEST(StringsTest, SetItemsReplacesEveryEntryWithOneNotice) {
  TStrings items;
  // Added before the handler is set, so it does not count as a notice.
  items.Add("old");
  int notices = 0;
  std::vector<std::string> seen;
  items.OnChange = [&] {
    ++notices;
    // Copied inside the handler: it proves that the new entries are all in place when the notice
    // comes, not merely after SetItems returns.
    seen = items.Items();
  };
  items.SetItems({"a", "b", "c"});
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  items.SetItems({});
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(items.Count(), 0);
}

// ------------------------------------------------------------ masks

TEST(FileMaskTest, PatternsMatchTheWholeNameWithoutRegardToCase) {
  // The pairs sit on either side of a rule: "?" takes exactly one character while "*" also takes
  // none, text left over at the end fails ("aXXbYYcd" has one letter too many for "a*b*c"), and
  // case is ignored beyond ASCII, as with Ä and ä.
  const struct {
    const char* mask;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.jpg", "PHOTO.JPG", true},
      {"*.jpe", "x.jpe", true},
      {"*.jpe", "x.jpeg", false},
      {"*.jpg", "x.jpg.txt", false},
      {"?.png", "b.png", true},
      {"?.png", "bb.png", false},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYYcd", false},
      {"*", "", true},
      {"?", "", false},
      {"*.JPG", "写真.jpg", true},
      {"Ä*.bmp", "äpfel.BMP", true},
      {"*.bmp; *.png ;", "x.png", true},  // blanks around a pattern, an empty pattern
      {"", "x.png", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vcl::FileMask(c.mask).Matches(c.name), c.matches) << c.mask << " / " << c.name;
}

// The folder that the mask and kind tables read: every kind of entry the
// list must take or leave.
class FileListContentsTest : public FileControlsTest {
 protected:
  void SetUp() override {
    FileControlsTest::SetUp();
    // The capitals are chosen so that plain byte order would give another result: it would put
    // "B.png", "PHOTO.JPG" and "Zeta.bmp" before "alpha.bmp".
    dir_ = MakeFolder("mixed", {"PHOTO.JPG", "x.jpeg", "x.jpe", "alpha.bmp", "Zeta.bmp", "B.png", "c.PNG", ".b.png",
                                "readme.txt", "target.dat"});
    fs::create_directory(dir_ + "/a.bmp");                              // a folder
    ASSERT_EQ(::mkfifo((dir_ + "/fifo.png").c_str(), 0644), 0);        // not a regular file
    fs::create_symlink(dir_ + "/missing.dat", dir_ + "/broken.png");    // a broken link
    // The link's own name has to match the mask, while its target decides whether it counts as a
    // regular file; "target.dat" itself matches none of the masks.
    fs::create_symlink(dir_ + "/target.dat", dir_ + "/link.png");       // a link to a regular file
  }
  std::string dir_;
};

TEST_F(FileListContentsTest, MaskTakesEachMatchingRegularFileOnceSortedWithoutRegardToCase) {
  TFileListBox list(nullptr);
  // All three kinds are allowed, so the mask alone decides among the regular files.
  list.SetFileType(TFileType{ftReadOnly, ftHidden, ftNormal});
  list.SetDirectory(dir_);
  // The folder a.bmp, the pipe fifo.png and the broken link broken.png match masks here by name
  // and still must not appear. "x.jpe" comes before "x.jpeg" because it is the start of it, and
  // ".b.png" comes first because a dot sorts before letters.
  const struct {
    std::string mask;
    std::vector<std::string> expected;
  } cases[] = {
      {"*.jpg;*.jpeg;*.jpe", {"PHOTO.JPG", "x.jpe", "x.jpeg"}},
      {kAllKinds,
       {".b.png", "alpha.bmp", "B.png", "c.PNG", "link.png", "PHOTO.JPG", "x.jpe", "x.jpeg", "Zeta.bmp"}},
      {"*.jpe", {"x.jpe"}},
      {"*.bmp", {"alpha.bmp", "Zeta.bmp"}},
      {"*.png", {".b.png", "B.png", "c.PNG", "link.png"}},
      {"?.png", {"B.png", "c.PNG"}},
      {"*.wav", {}},
  };
  for (const auto& c : cases) {
    list.SetMask(c.mask);
    EXPECT_EQ(Names(list.Items()), c.expected) << c.mask;
  }
}

TEST_F(FileListContentsTest, FileTypeChoosesHiddenReadOnlyAndNormalFiles) {
  const bool root = ::geteuid() == 0;  // root may write every file: none is read-only
  // Mode 0444 makes B.png read-only for anyone but root, which is why the table below has a second
  // column.
  if (!root) ASSERT_EQ(::chmod((dir_ + "/B.png").c_str(), 0444), 0);
  TFileListBox list(nullptr);
  list.SetMask("*.png");
  list.SetDirectory(dir_);
  // A hidden file is listed under ftHidden alone, and a normal one is neither hidden nor
  // read-only. For root B.png therefore moves from the ftReadOnly row to the ftNormal row. The
  // last row names no kind of regular file and lists nothing.
  const struct {
    TFileType type;
    std::vector<std::string> expected;
    std::vector<std::string> expectedAsRoot;
  } cases[] = {
      {TFileType{ftReadOnly, ftHidden, ftNormal}, {".b.png", "B.png", "c.PNG", "link.png"},
       {".b.png", "B.png", "c.PNG", "link.png"}},
      {TFileType{ftNormal}, {"c.PNG", "link.png"}, {"B.png", "c.PNG", "link.png"}},
      {TFileType{ftHidden}, {".b.png"}, {".b.png"}},
      {TFileType{ftReadOnly}, {"B.png"}, {}},
      {TFileType{ftDirectory, ftSystem, ftVolumeID}, {}, {}},
  };
  for (const auto& c : cases) {
    list.SetFileType(c.type);
    EXPECT_EQ(Names(list.Items()), root ? c.expectedAsRoot : c.expected) << c.type.Bits();
  }
}

TEST_F(FileControlsTest, SameMaskTextKeepsTheListAndAnotherTextReadsItAgain) {
  const std::string dir = MakeFolder("pictures", {"one.png"});
  TFileListBox list(nullptr);
  list.SetDirectory(dir);
  list.SetMask("*.png");
  ASSERT_EQ(Names(list.Items()), std::vector<std::string>{"one.png"});

  Touch(dir + "/two.png");
  list.SetMask("*.png");
  // two.png exists by now, so its absence shows that the same mask did not read the folder again.
  EXPECT_EQ(Names(list.Items()), std::vector<std::string>{"one.png"});

  // Compared exactly: a text that differs only in case is new.
  list.SetMask("*.PNG");
  EXPECT_EQ(Names(list.Items()), (std::vector<std::string>{"one.png", "two.png"}));

  Touch(dir + "/three.png");
  // Update reads the folder even though mask and folder are unchanged, so it finds the third file.
  list.Update();
  EXPECT_EQ(list.Items().Count(), 3);
}

// ------------------------------------------------------ a new folder

struct SeenInChange {
  // These values are taken while the handler runs, so they show what was already done at that
  // moment, not what holds once the setter has returned.
  std::string cwd;
  // -1 cannot be a real count, so a record that was not filled in differs from an empty list.
  int fileCount = -1;
  std::string label;
  std::string fileListDirectory;
};

// Links a directory list, a file list and a label, and records the state seen at each change of
// folder.
class LinkedListsTest : public FileControlsTest {
 protected:
  void SetUp() override {
    FileControlsTest::SetUp();
    start_ = MakeFolder("start", {"s.png"});
    other_ = MakeFolder("other", {"a.png", "B.bmp", "c.txt"});
    // Set before the controls are made, because the directory list starts out in the current
    // folder.
    fs::current_path(start_);
    dirs_ = std::make_unique<TDirectoryListBox>(nullptr);
    files_ = std::make_unique<TFileListBox>(nullptr);
    label_ = std::make_unique<TGraphicControl>(nullptr);
    files_->SetMask(kAllKinds);
    dirs_->SetFileList(files_.get());
    dirs_->SetDirLabel(label_.get());
    // Set after the links are made, so seen_ holds only the changes a test causes itself.
    dirs_->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, dirs_.get());
      SeenInChange s;
      s.cwd = fs::current_path().string();
      s.fileCount = files_->Items().Count();
      s.label = label_->Caption();
      s.fileListDirectory = files_->Directory();
      seen_.push_back(s);
    };
  }
  // files_ goes while dirs_ is still linked to it, and label_ goes after dirs_. All three are gone
  // before the base class restores the current folder.
  void TearDown() override {
    files_.reset();
    dirs_.reset();
    label_.reset();
    FileControlsTest::TearDown();
  }

  std::string start_, other_;
  std::unique_ptr<TDirectoryListBox> dirs_;
  std::unique_ptr<TFileListBox> files_;
  std::unique_ptr<TGraphicControl> label_;
  std::vector<SeenInChange> seen_;
};

TEST_F(LinkedListsTest, NewFolderBecomesCurrentIsListedAndLabelledBeforeTheChangeHandler) {
  ASSERT_EQ(dirs_->Directory(), start_);
  ASSERT_EQ(Names(files_->Items()), std::vector<std::string>{"s.png"});

  // The file list box hands the path to its directory list box.
  files_->SetDirectory(other_);

  // The path passes through two controls, yet the handler runs once.
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].cwd, other_);
  // a.png and B.bmp; c.txt matches no pattern of the mask.
  EXPECT_EQ(seen_[0].fileCount, 2);
  EXPECT_EQ(seen_[0].label, other_);
  EXPECT_EQ(seen_[0].fileListDirectory, other_);
  EXPECT_EQ(dirs_->Directory(), other_);
  EXPECT_EQ(Names(files_->Items()), (std::vector<std::string>{"a.png", "B.bmp"}));
}

TEST_F(LinkedListsTest, TheFolderAlreadyShownDoesNothing) {
  files_->SetDirectory(other_);
  ASSERT_EQ(seen_.size(), 1u);
  // Would raise the count from 2 to 3 if the folder were read again.
  Touch(other_ + "/new.png");
  fs::create_symlink(other_, root_ + "/other-link");

  // Four spellings of one folder, including a symbolic link to it. Each goes through both
  // controls, and none of the eight calls may count as a change, so comparing the path texts would
  // not be enough.
  for (const std::string& same : {other_, other_ + "/", other_ + "/./", root_ + "/other-link"}) {
    files_->SetDirectory(same);
    dirs_->SetDirectory(same);
  }
  EXPECT_EQ(seen_.size(), 1u);
  EXPECT_EQ(files_->Items().Count(), 2);  // not read again
}

TEST_F(LinkedListsTest, AFolderThatCannotBeOpenedThrowsAndChangesNothing) {
  Touch(root_ + "/plain.png");
  std::vector<std::string> bad = {root_ + "/missing", root_ + "/plain.png", ""};
  // Root can open a folder of mode 0, so this case works only for other users.
  if (::geteuid() != 0) {
    const std::string closed = MakeFolder("closed", {"x.png"});
    ASSERT_EQ(::chmod(closed.c_str(), 0), 0);
    bad.push_back(closed);
  }
  for (const std::string& path : bad) {
    EXPECT_THROW(files_->SetDirectory(path), Exception) << path;
    EXPECT_THROW(dirs_->SetDirectory(path), Exception) << path;
    // Checked after each bad path, so that a half-finished change, such as a new current folder
    // beside the old list, shows at the path that caused it.
    EXPECT_EQ(fs::current_path().string(), start_);
    EXPECT_EQ(dirs_->Directory(), start_);
    EXPECT_EQ(files_->Directory(), start_);
    EXPECT_EQ(Names(files_->Items()), std::vector<std::string>{"s.png"});
    EXPECT_EQ(label_->Caption(), start_);
  }
  EXPECT_TRUE(seen_.empty());
  // More than three paths means that the closed folder was added, as the last one. It gets its
  // permissions back so that the scratch folder can be cleared.
  if (bad.size() > 3) ::chmod(bad.back().c_str(), 0755);
}

TEST_F(LinkedListsTest, AFailureInTheChangeHandlerReachesTheCaller) {
  // Replaces the recording handler. The error has to pass through the directory list and the file
  // list to reach the caller of SetDirectory.
  dirs_->OnChange = [](TObject*) { throw Exception("handler failed"); };
  try {
    files_->SetDirectory(other_);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "handler failed");
  }
  // The folder had changed before the handler ran.
  EXPECT_EQ(fs::current_path().string(), other_);
}

TEST_F(LinkedListsTest, EntriesAreTheRootTheChainDownAndTheSubfolders) {
  const std::string dir = MakeFolder("tree/inner");
  // Created out of order and with a hidden one: the list is expected to sort them without regard
  // to case and to leave out .hidden, as well as file.png, which is no folder.
  for (const char* sub : {"b", "A", ".hidden", "c"}) fs::create_directory(dir + "/" + sub);
  Touch(dir + "/file.png");
  dirs_->SetDirectory(dir);

  std::vector<std::string> expected{"/"};
  std::vector<std::string> expectedPaths{"/"};
  std::string path;
  // relative_path drops the leading slash, so the root is not entered twice. For /tmp/x the texts
  // are "/", "tmp", "x" and the paths "/", "/tmp", "/tmp/x".
  for (const auto& part : fs::path(dir).relative_path()) {
    path += "/" + part.string();
    expected.push_back(part.string());
    expectedPaths.push_back(path);
  }
  // Taken before the subfolders are appended, so it is the index of the open folder itself, the
  // last of the chain.
  const int current = static_cast<int>(expected.size()) - 1;
  for (const char* sub : {"A", "b", "c"}) {
    expected.push_back(sub);
    expectedPaths.push_back(dir + "/" + sub);
  }
  EXPECT_EQ(Names(dirs_->Items()), expected);
  for (int i = 0; i < dirs_->Items().Count(); ++i) EXPECT_EQ(dirs_->ItemPath(i), expectedPaths[i]);
  EXPECT_EQ(dirs_->ItemIndex(), current);
  try {
    dirs_->ItemPath(99);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (99)");
  }

  // Opening a subfolder's entry changes the folder like SetDirectory.
  dirs_->SetItemIndex(current + 2);
  dirs_->OpenCurrent();
  // The subfolders follow the open folder as A, b, c, so current + 2 is b.
  EXPECT_EQ(fs::current_path().string(), dir + "/b");
  // One change from SetDirectory above and one from OpenCurrent; selecting the entry alone causes
  // none.
  EXPECT_EQ(seen_.size(), 2u);
}

TEST_F(LinkedListsTest, OpeningEntryZeroBrowsesTheDriveRoot) {
  // Entry 0 is the root whichever folder is open.
  dirs_->SetItemIndex(0);
  dirs_->OpenCurrent();
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].cwd, "/");
  EXPECT_EQ(dirs_->Directory(), "/");
  EXPECT_EQ(files_->Directory(), "/");
  EXPECT_EQ(label_->Caption(), "/");
  EXPECT_EQ(dirs_->Drive(), "/");
  // Names joined to the root stay paths under it.
  EXPECT_EQ(vcl::folders::JoinPath(files_->Directory(), "a.png"), "/a.png");
}

// --------------------------------------------------------------- drives

TEST(DriveRootsTest, RootsAreSlashAndTheMountPointsOfUserVolumes) {
  // The text has the form of /proc/mounts, where a space in a path is written as \040. One volume
  // is listed twice, and /mediaextra only shares its first letters with /media.
  const std::string mounts =
      "/dev/vda / ext4 rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "/dev/sdb1 /media/user/USB\\040KEY vfat rw 0 0\n"
      "/dev/sdc1 /run/media/user/DISK ext4 rw 0 0\n"
      "/dev/sdd1 /mnt ext4 rw 0 0\n"
      "tmpfs /mnt/scratch tmpfs rw 0 0\n"
      "/dev/sde1 /home ext4 rw 0 0\n"
      "/dev/sdf1 /mediaextra ext4 rw 0 0\n"
      "/dev/sdb1 /media/user/USB\\040KEY vfat rw 0 0\n";
  const std::vector<std::string> roots = vcl::folders::DriveRootsFromMounts(mounts);
  // Each root ends in a slash, appears once and is sorted, so /mnt/ comes before /run/media
  // although the input has them the other way round. /home is on a disk of its own but does not
  // count as a user volume.
  EXPECT_EQ(roots, (std::vector<std::string>{"/", "/media/user/USB KEY/", "/mnt/", "/run/media/user/DISK/"}));

  // The longest root that contains the folder wins, and it has to match whole path parts: "USB
  // KEYS" begins with the text "USB KEY" but belongs to "/". A mount point written without its
  // final slash still finds its own root.
  const struct {
    const char* folder;
    const char* drive;
  } cases[] = {
      {"/", "/"},
      {"/home/user", "/"},
      {"/media/user/USB KEY", "/media/user/USB KEY/"},
      {"/media/user/USB KEY/photos", "/media/user/USB KEY/"},
      {"/media/user/USB KEYS", "/"},
      {"/mnt/x", "/mnt/"},
  };
  for (const auto& c : cases) EXPECT_EQ(vcl::folders::DriveOf(c.folder, roots), c.drive) << c.folder;
}

TEST_F(FileControlsTest, DriveComboBoxListsTheRootsAndShowsTheDriveOfItsDirectoryList) {
  // Set before the directory list is made, so its drive is the one that holds the scratch folder.
  fs::current_path(root_);
  TDirectoryListBox dirs(nullptr);
  TDriveComboBox drives(nullptr);
  drives.SetDirList(&dirs);
  // Read from the running machine, whose volumes are not known beforehand, so the controls are
  // compared with this list and with each other, not with fixed texts.
  const std::vector<std::string> roots = vcl::folders::DriveRoots();
  EXPECT_EQ(Names(drives.Items()), roots);
  EXPECT_EQ(drives.Drive(), dirs.Drive());
  EXPECT_EQ(drives.Text(), dirs.Drive());
}

}  // namespace
