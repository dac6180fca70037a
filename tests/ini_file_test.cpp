// The profile file: what reads give for every kind of text, what writes leave
// in the file, and how a refused write fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/Exception.h"
#include "platform/vcl/IniFile.h"
#include "tests/support/Unwritable.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a private temporary folder holding at most one profile file. Put and Get move
// raw bytes past TIniFile, so the tests can compare exactly what is on disk, and StrayFiles shows
// whether a write cleaned up after itself.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ini_file_test.XXXXXX").string();
    // mkdtemp replaces the X characters inside the buffer, so the string must be writable and dir_
    // can only be taken from it afterwards. A failure here ends the test before anything touches a
    // wrong path.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "Orvanta.ini").string();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form keeps a failed clean-up from throwing out of TearDown.
    fs::remove_all(dir_, ec);
  }

  void Put(const std::string& bytes) const {
    // Binary mode keeps line endings and control bytes as given, and truncation removes the
    // previous case's content. The stream closes on return, so a TIniFile made next sees the whole
    // text.
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string Get() const {
    // A missing file yields an empty string, the same as an empty one, so tests that care about
    // existence ask the file system.
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Names in the folder other than the ini file itself (left-over temporaries).
  int StrayFiles() const {
    int n = 0;
    // Looks at the top level only, so a file inside a folder that stands in for the profile is not
    // counted.
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename() != "Orvanta.ini") ++n;
    return n;
  }

  fs::path dir_;
  std::string path_;
};

// One file text and one query. def is usually 7, a number the file does not hold, so falling back
// and parsing give different results. Where the stored value is itself 7, def is 0 for the same
// reason.
struct IntegerCase {
  const char* name;
  const char* file;  // nullptr: no file at all
  const char* section;
  const char* key;
  int def;
  int expected;
};

TEST_F(IniFileTest, ReadIntegerFollowsProfileRules) {
  // Hexadecimal is read as a 32-bit pattern, so 0xFFFFFFFF becomes -1, while 0x100000000 needs a
  // 33rd bit and gives the default. Decimals must fit a signed int: 2147483647 is accepted and
  // 2147483648 is not. A value with any unparsable rest, such as 12abc, gives the default and not
  // its leading digits. The smallest int is written as a subtraction because 2147483648 itself
  // does not fit an int literal.
  const IntegerCase cases[] = {
      {"missing file", nullptr, "SET0", "SHEET", 7, 7},
      {"missing section", "[OTHER]\nSHEET=3\n", "SET0", "SHEET", 7, 7},
      {"missing key", "[SET0]\nVOICE=1\n", "SET0", "SHEET", 7, 7},
      {"decimal", "[SET0]\nSHEET=2\n", "SET0", "SHEET", 7, 2},
      {"negative", "[SET0]\nEFFECTS=-1\n", "SET0", "EFFECTS", 7, -1},
      {"plus sign", "[SET0]\nSHEET=+4\n", "SET0", "SHEET", 7, 4},
      {"blanks around key and value", "[SET0]\n  SHEET \t=  7 \n", "SET0", "SHEET", 0, 7},
      {"hex lower", "[SET0]\nSHEET=0x3\n", "SET0", "SHEET", 7, 3},
      {"hex upper prefix", "[SET0]\nSHEET=0X10\n", "SET0", "SHEET", 7, 16},
      {"hex all bits", "[SET0]\nSHEET=0xFFFFFFFF\n", "SET0", "SHEET", 7, -1},
      {"hex beyond 32 bits", "[SET0]\nSHEET=0x100000000\n", "SET0", "SHEET", 7, 7},
      {"0x alone", "[SET0]\nSHEET=0x\n", "SET0", "SHEET", 7, 7},
      {"hex garbage", "[SET0]\nSHEET=0x3g\n", "SET0", "SHEET", 7, 7},
      {"letters", "[SET0]\nSHEET=abc\n", "SET0", "SHEET", 7, 7},
      {"trailing garbage", "[SET0]\nSHEET=12abc\n", "SET0", "SHEET", 7, 7},
      {"inner blank", "[SET0]\nSHEET=1 2\n", "SET0", "SHEET", 7, 7},
      {"sign alone", "[SET0]\nSHEET=-\n", "SET0", "SHEET", 7, 7},
      {"empty", "[SET0]\nSHEET=\n", "SET0", "SHEET", 7, 7},
      {"int max", "[SET0]\nSHEET=2147483647\n", "SET0", "SHEET", 7, 2147483647},
      {"int min", "[SET0]\nSHEET=-2147483648\n", "SET0", "SHEET", 7, -2147483647 - 1},
      {"just over int max", "[SET0]\nSHEET=2147483648\n", "SET0", "SHEET", 7, 7},
      {"huge", "[SET0]\nSHEET=99999999999\n", "SET0", "SHEET", 7, 7},
      {"far beyond 64 bits", "[SET0]\nSHEET=-999999999999999999999999\n", "SET0", "SHEET", 7, 7},
      {"key in another section", "[SET1]\nSHEET=4\n[SET0]\nVOICE=1\n", "SET0", "SHEET", 7, 7},
      {"same key in two sections", "[SET1]\nSHEET=4\n[SET0]\nSHEET=5\n", "SET0", "SHEET", 7, 5},
      {"key before any section", "SHEET=4\n[SET0]\n", "SET0", "SHEET", 7, 7},
      {"section and key case", "[set0]\nsheet=4\n", "SET0", "SHEET", 7, 4},
      {"mixed case query", "[SET0]\nSHEET=4\n", "Set0", "Sheet", 7, 4},
      {"blanks in brackets", " [ SET0 ] \nSHEET=4\n", "SET0", "SHEET", 7, 4},
      {"CRLF lines", "[SET0]\r\nSHEET=4\r\nSE=1\r\n", "SET0", "SHEET", 7, 4},
      {"no final newline", "[SET0]\nSHEET=4", "SET0", "SHEET", 7, 4},
      {"commented key", "[SET0]\n;SHEET=4\n", "SET0", "SHEET", 7, 7},
      {"garbage lines around", "junk\n\x01\x02\n[SET0]\nnot a key\nSHEET=3\n=5\n", "SET0", "SHEET", 7, 3},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    // Clears the previous case's file, so a null text means that no file exists whatever the order
    // of the cases.
    fs::remove(path_, ec);
    if (c.file) Put(c.file);
    // A new object for each case, so nothing an earlier one has read can answer this query.
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadInteger(c.section, c.key, c.def), c.expected);
  }
}

// Follows the integer rules: text that is not a number, or an empty value, gives the default and
// is not taken as false.
TEST_F(IniFileTest, ReadBoolIsAnyNonZeroInteger) {
  Put("[SET0]\nA=1\nB=0\nC=2\nD=-1\nE=abc\nF=0x0\nG=\n");
  TIniFile ini(path_);
  // Where the key holds a valid number, the default is the opposite of the expected answer, so a
  // read that merely returned the default would fail. E is asked with both defaults to show that
  // it follows them.
  const struct {
    const char* key;
    bool def;
    bool expected;
  } cases[] = {
      {"A", false, true}, {"B", true, false}, {"C", false, true},  {"D", false, true},
      {"E", true, true},  {"E", false, false}, {"F", true, false},  // hexadecimal zero
      {"G", true, true},  {"MISSING", true, true}, {"MISSING", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.def ? " default on" : " default off"));
    EXPECT_EQ(ini.ReadBool("SET0", c.key, c.def), c.expected);
  }
}

TEST_F(IniFileTest, ReadStringTrimsAndFallsBack) {
  Put("[SET0]\nNAME =  two words  \nEMPTY=\n");
  TIniFile ini(path_);
  EXPECT_EQ(ini.ReadString("SET0", "NAME", "d"), "two words");
  // A key that is present but empty counts as found for strings, unlike for integers and booleans,
  // where an empty value gives the default.
  EXPECT_EQ(ini.ReadString("SET0", "EMPTY", "d"), "");
  EXPECT_EQ(ini.ReadString("SET0", "NONE", "d"), "d");
  EXPECT_EQ(ini.ReadString("NONE", "NAME", "d"), "d");
}

// A directory at the file's path can be opened by name but not read as a profile. Reads must treat
// it like a missing file and not throw.
TEST_F(IniFileTest, FolderOrUnreadableFileReadsAsDefaults) {
  fs::create_directory(path_);
  TIniFile folder(path_);
  EXPECT_EQ(folder.ReadInteger("SET0", "SHEET", 9), 9);
  EXPECT_TRUE(folder.ReadBool("SET0", "STRETCH", true));
  EXPECT_EQ(folder.FileName(), path_);
}

TEST_F(IniFileTest, NewFileHoldsSectionAndKeysInWriteOrder) {
  {
    // The object lives in its own block, so the file is compared after its destruction and the
    // reads further down come from a second object.
    TIniFile ini(path_);
    // The first write has to create both the file and the section header; the later ones must
    // reuse that header and append below it.
    ini.WriteInteger("SET0", "EFFECTS", -1);
    ini.WriteBool("SET0", "STRETCH", true);
    ini.WriteBool("SET0", "MEDIABAR", false);
    ini.WriteBool("SET0", "AUTOPLAY", true);
    ini.WriteBool("SET0", "VOICE", false);
    ini.WriteBool("SET0", "SE", false);
    ini.WriteInteger("SET0", "SHEET", 1);
  }
  EXPECT_EQ(Get(), "[SET0]\nEFFECTS=-1\nSTRETCH=1\nMEDIABAR=0\nAUTOPLAY=1\nVOICE=0\nSE=0\nSHEET=1\n");
  EXPECT_EQ(StrayFiles(), 0);
  // A new object reads what the last one wrote.
  TIniFile again(path_);
  EXPECT_EQ(again.ReadInteger("SET0", "EFFECTS", 5), -1);
  EXPECT_TRUE(again.ReadBool("SET0", "STRETCH", false));
  EXPECT_EQ(again.ReadInteger("SET0", "SHEET", 5), 1);
}

// A file's bytes before and after a single write. Both are compared whole, so a change to any
// other line fails the case.
struct WriteCase {
  const char* name;
  const char* before;
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

TEST_F(IniFileTest, WriteChangesOnlyItsOwnLine) {
  // A replaced line keeps the spelling of its key but loses the blanks around it: "  Sheet = 4 "
  // becomes "Sheet=1". A new key goes right after the last key of its section, ahead of blank
  // lines and notes. A missing final newline is added only when something is appended behind it;
  // in the garbage case the change is in the middle, so the last line stays unterminated.
  const WriteCase cases[] = {
      {"replace in place", "[SET0]\nEFFECTS=3\nSHEET=2\n", "SET0", "EFFECTS", "-1",
       "[SET0]\nEFFECTS=-1\nSHEET=2\n"},
      {"replace keeps the key's spelling", "[set0]\n  Sheet = 4 \nSE=1\n", "SET0", "SHEET", "1",
       "[set0]\nSheet=1\nSE=1\n"},
      {"new key after the section's last key, before the next section",
       "[SET0]\nA=1\nB=2\n\n; note\n[OTHER]\nX=9\n", "SET0", "C", "3",
       "[SET0]\nA=1\nB=2\nC=3\n\n; note\n[OTHER]\nX=9\n"},
      {"new key into a section without keys", "[SET0]\n[OTHER]\nX=9\n", "SET0", "A", "1",
       "[SET0]\nA=1\n[OTHER]\nX=9\n"},
      {"same key in another section untouched", "[OTHER]\nSHEET=9\n", "SET0", "SHEET", "1",
       "[OTHER]\nSHEET=9\n[SET0]\nSHEET=1\n"},
      {"CRLF file keeps CRLF, new lines use it", "[SET0]\r\nA=1\r\n[X]\r\nB=2\r\n", "SET0", "C", "3",
       "[SET0]\r\nA=1\r\nC=3\r\n[X]\r\nB=2\r\n"},
      {"last line without newline gets one", "[OTHER]\nX=9", "SET0", "A", "1",
       "[OTHER]\nX=9\n[SET0]\nA=1\n"},
      {"garbage and binary kept byte for byte",
       "\xff\xfe garbage\x01\n[SET0]\nnoequals\nA=1\n\x7f\x80=\x81\n\t\n[Z]\n\x02\x01", "SET0", "A", "2",
       "\xff\xfe garbage\x01\n[SET0]\nnoequals\nA=2\n\x7f\x80=\x81\n\t\n[Z]\n\x02\x01"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.before);
    TIniFile ini(path_);
    ini.WriteString(c.section, c.key, c.value);
    // Compared while the writing object is still alive, so a write must reach the disk at once and
    // not wait for the destructor.
    EXPECT_EQ(Get(), c.after);
  }
}

TEST_F(IniFileTest, BinaryContentSurvivesAWrite) {
  // NUL bytes inside lines: the std::string literal keeps them.
  const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
  // The explicit length of 20 matters, as the text would otherwise end at its first NUL. Put
  // writes by size, so all 20 bytes reach the file.
  Put(binary);
  TIniFile ini(path_);
  // With no section to be found in the binary bytes, the read falls back to its default without
  // failing.
  EXPECT_EQ(ini.ReadInteger("SET0", "SHEET", 3), 3);
  ini.WriteInteger("SET0", "SHEET", 4);
  // The file's own line ending ("\r\n" of its first line) is used for new lines.
  EXPECT_EQ(Get(), binary + "\r\n[SET0]\r\nSHEET=4\r\n");
  // A fresh object must find the appended section behind the NUL bytes, so the parser may not stop
  // at the first one.
  EXPECT_EQ(TIniFile(path_).ReadInteger("SET0", "SHEET", 3), 4);
}

// Mixes appending and replacing on one object: B goes below A, A changes in place, and C goes
// below B. A write that started again from the text first loaded would lose B.
TEST_F(IniFileTest, ConsecutiveWritesOnOneObjectBuildOnEachOther) {
  Put("[SET0]\nA=1\n");
  TIniFile ini(path_);
  ini.WriteInteger("SET0", "B", 2);
  ini.WriteInteger("SET0", "A", 5);
  ini.WriteInteger("SET0", "C", 3);
  EXPECT_EQ(Get(), "[SET0]\nA=5\nB=2\nC=3\n");
  EXPECT_EQ(ini.ReadInteger("SET0", "B", 0), 2);
}

TEST_F(IniFileTest, WriteKeepsTheFilesPermissions) {
  Put("[SET0]\nA=1\n");
  // 0640 differs from the 0644 that a new file commonly gets, so a replacement created with
  // default permissions would be noticed.
  ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
  TIniFile(path_).WriteInteger("SET0", "A", 2);
  struct stat st {};
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  // st_mode also holds the file type, so the mask keeps only the permission bits.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(IniFileTest, FolderInPlaceOfTheFileRefusesTheWrite) {
  fs::create_directory(path_);
  // The temporary stream closes at the end of the statement. The content makes the folder
  // non-empty, so a writer that removed or replaced it would be found out below.
  std::ofstream(fs::path(path_) / "inside.txt") << "kept";
  TIniFile ini(path_);
  try {
    ini.WriteInteger("SET0", "EFFECTS", 1);
    // Reached only if no exception came. Without it a write that silently did nothing would pass.
    FAIL() << "the write should have been refused";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), path_ + " に書き込めません");
  }
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_TRUE(fs::exists(fs::path(path_) / "inside.txt"));
  // The refused write must also have removed any temporary file it made beside the target.
  EXPECT_EQ(StrayFiles(), 0);
}

TEST_F(IniFileTest, RefusedWriteMessageUsesTheFullPath) {
  // A relative name is reported by its full path.
  const fs::path saved = fs::current_path();
  // The working directory belongs to the whole process, so it is saved above and put back before
  // the comparison and before TearDown removes the folder.
  fs::current_path(dir_);
  fs::create_directory("Orvanta.ini");
  TIniFile ini("Orvanta.ini");
  // Stays empty if the write is not refused, so the comparison at the end also fails in that case.
  std::string message;
  try {
    ini.WriteBool("SET0", "SE", true);
  } catch (const EIniFileException& e) {
    message = e.Message();
  }
  fs::current_path(saved);
  // The temporary folder may be reached through a symbolic link, while the working directory is
  // reported with links resolved. canonical brings the expected path to the same form.
  EXPECT_EQ(message, (fs::canonical(dir_) / "Orvanta.ini").string() + " に書き込めません");
}

TEST_F(IniFileTest, FailedWriteLeavesFileAndObjectAsTheyWere) {
  // A folder without write permission refuses the temporary file (for root
  // too, a missing folder does).
  const std::string missing = (dir_ / "no-such-folder" / "Orvanta.ini").string();
  TIniFile ini(missing);
  EXPECT_THROW(ini.WriteInteger("SET0", "A", 1), EIniFileException);
  EXPECT_FALSE(fs::exists(missing));
  // The refused value 1 must not remain in the object: the read gives the default 8, as if the
  // write had not been tried.
  EXPECT_EQ(ini.ReadInteger("SET0", "A", 8), 8);
}

TEST_F(IniFileTest, ReadOnlyFileRefusesTheWriteForOrdinaryUsers) {
  // Root is not held back by permission bits, so the write would succeed and the expectation would
  // not apply.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  Put("[SET0]\nA=1\n");
  // Replacing a file by renaming needs write permission on the folder only, and this folder is
  // writable. The refusal therefore has to come from a look at the file's own permissions.
  ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
  TIniFile ini(path_);
  EXPECT_THROW(ini.WriteInteger("SET0", "A", 2), EIniFileException);
  EXPECT_EQ(Get(), "[SET0]\nA=1\n");
  EXPECT_EQ(StrayFiles(), 0);
}

// Which of the file and folder exist or are locked, and the outcome. sameInode has a meaning only
// when written is true, because a refused write leaves nothing to compare.
struct LockedCase {
  const char* name;
  bool fileExists;
  bool lockFolder;
  bool lockFile;
  bool written;      // the write succeeds
  bool sameInode;    // ... on the file that was there (written in place)
};

class IniFileLockedTest : public IniFileTest, public ::testing::WithParamInterface<LockedCase> {
 protected:
  // The locks must come off before the base class deletes the folder, or the deletion would fail
  // and leave it behind. This also runs after a skipped test, which may have locked one of the two
  // already.
  void TearDown() override {
    fixtures::MakeWritable(path_);
    fixtures::MakeWritable(dir_);
    IniFileTest::TearDown();
  }
};

TEST_P(IniFileLockedTest, WritesWhereverTheFileItselfIsWritable) {
  const LockedCase& c = GetParam();
  // A long value that the write shortens: an in-place write must cut the rest.
  const std::string before = "; kept\n[SET0]\nSHEET=0x0000000004\nSE=1\n";
  // The order is fixed: the file is created before any lock, and locked before its folder, since a
  // locked folder would take no new file.
  if (c.fileExists) Put(before);
  if (c.lockFile && !fixtures::MakeUnwritable(path_)) GTEST_SKIP() << "cannot make the file unwritable here (no immutable attribute?)";
  if (c.lockFolder && !fixtures::MakeUnwritable(dir_)) GTEST_SKIP() << "cannot make the folder unwritable here (no immutable attribute?)";
  // Stays zeroed when there is no file yet. The inode is used only after a successful write, and
  // each case expecting one starts with a file.
  struct stat old {};
  ::stat(path_.c_str(), &old);

  TIniFile ini(path_);
  bool refused = false;
  try {
    ini.WriteInteger("SET0", "SHEET", 2);
  } catch (const EIniFileException& e) {
    refused = true;
    EXPECT_EQ(e.Message(), path_ + " に書き込めません");
  }
  // Compared after the try block, so both an unexpected refusal and an unexpected success are
  // reported.
  EXPECT_EQ(refused, !c.written);
  if (c.written) {
    EXPECT_EQ(Get(), "; kept\n[SET0]\nSHEET=2\nSE=1\n");
    struct stat now {};
    ASSERT_EQ(::stat(path_.c_str(), &now), 0);
    // A replacement is created while the old file still exists and so has another inode number. An
    // equal number means that the existing file was rewritten.
    EXPECT_EQ(now.st_ino == old.st_ino, c.sameInode) << "in place only where the folder takes no new file";
  } else if (c.fileExists) {
    // A refusal must leave the old bytes whole, so an in-place write may not truncate before it
    // knows that it can write.
    EXPECT_EQ(Get(), before);
  } else {
    EXPECT_FALSE(fs::exists(path_));
  }
  EXPECT_EQ(StrayFiles(), 0);
}

// The two successes differ only in the folder: a writable one gets a new file, a locked one has
// its file rewritten. A locked file is refused in either kind of folder, and a locked folder
// without a file leaves nothing to write to.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileLockedTest,
    ::testing::Values(LockedCase{"WritableFolderReplacesTheFile", true, false, false, true, false},
                      LockedCase{"LockedFolderWritesTheFileInPlace", true, true, false, true, true},
                      LockedCase{"LockedFolderAndFileRefuse", true, true, true, false, false},
                      LockedCase{"LockedFileInWritableFolderRefuses", true, false, true, false, false},
                      LockedCase{"LockedFolderWithoutFileRefuses", false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
