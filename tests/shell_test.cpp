// The shell call: what each kind of file argument is handed to the desktop
// as, what the call answers, and what the log records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/Shell.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a fresh temporary folder holding a picture, a file with an awkward name and a
// subfolder. SetUp turns launching off, so ShellExecuteA works out its URL and result and records
// them, but starts nothing; the last test turns launching on again. The tests compare the returned
// code with the entry in win::ShellLog. The log and the launch switch outlive a single test, so
// both are reset before and after it, and loops clear the log for each case to make log[0] the
// latest call.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable string of its own and not
    // a literal.
    std::string pattern = (fs::temp_directory_path() / "shell_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // The current folder is reported with symbolic links resolved. Without canonical, the results
    // for relative names would differ from dir_ wherever the temporary folder is reached through a
    // link.
    dir_ = fs::canonical(pattern).string();
    std::ofstream(dir_ + "/picture.png") << "x";
    // Characters that mean something in a URL stay part of the file name.
    std::ofstream(dir_ + "/a b#1%41?.png") << "x";
    fs::create_directory(dir_ + "/folder");
    win::SetShellLaunchEnabled(false);
    win::ClearShellLog();
  }
  void TearDown() override {
    win::SetShellLaunchEnabled(true);
    win::ClearShellLog();
    // With an error code remove_all reports a failure instead of throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string dir_;
};

TEST_F(ShellTest, EachKindOfArgumentIsHandedToTheDesktop) {
  const fs::path savedCwd = fs::current_path();
  // Relative names such as "picture.png" are resolved against the process's current folder, so it
  // is moved here for the loop and put back at the end.
  fs::current_path(dir_);
  // A case fills in one of the two expectations; an empty expectedLocalFile marks it as a web or
  // mail address.
  const struct {
    std::string file;
    std::string expectedUrl;  // QUrl::toString(FullyEncoded)
    std::string expectedLocalFile;  // for local files: the path handed over
  } cases[] = {
      {dir_ + "/picture.png", "", dir_ + "/picture.png"},
      {"picture.png", "", dir_ + "/picture.png"},  // relative to the current folder
      {"./folder", "", dir_ + "/./folder"},
      {dir_ + "/folder", "", dir_ + "/folder"},
      {dir_ + "/a b#1%41?.png", "", dir_ + "/a b#1%41?.png"},
      // A folder joined with "/" to a name that begins at the root: a path, not a host.
      {"/" + dir_ + "/picture.png", "", dir_ + "/picture.png"},
      {dir_ + "//folder", "", dir_ + "/folder"},
      {"http://example.com/", "http://example.com/", ""},
      {"https://example.com/guide?page=2", "https://example.com/guide?page=2", ""},
      {"HTTP://Example.com/", "http://example.com/", ""},
      {"MailTo:support@example.com", "mailto:support@example.com", ""},
      {"mailto:a@example.com", "mailto:a@example.com", ""},
      {"MAILTO:b@example.com", "mailto:b@example.com", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    win::ClearShellLog();
    const HINSTANCE result = ShellExecuteA(nullptr, "OPEN", c.file.c_str(), "", "", SW_SHOW);
    // By the convention of ShellExecute a value above 32 means success and smaller ones are error
    // codes.
    EXPECT_GT(result, 32);
    const auto log = win::ShellLog();
    ASSERT_EQ(log.size(), 1u);
    const QUrl& url = log[0].url;
    EXPECT_FALSE(log[0].launched);
    if (c.expectedLocalFile.empty()) {
      EXPECT_FALSE(url.isLocalFile());
      EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), c.expectedUrl);
    } else {
      EXPECT_TRUE(url.isLocalFile());
      // A path that starts with two slashes could be read as a host followed by a path. An empty
      // host shows that the first folder was not taken for one.
      EXPECT_EQ(url.host().toStdString(), "");
      EXPECT_EQ(url.toLocalFile().toStdString(), c.expectedLocalFile);
    }
  }
  fs::current_path(savedCwd);
}

TEST_F(ShellTest, FailuresAnswerSmallCodesAndHandNothingOver) {
  const struct {
    const char* name;
    const char* verb;
    std::string file;
    // A std::string cannot stand for a null pointer, so this flag makes the loop pass nullptr in
    // place of the text.
    bool nullFile;
    HINSTANCE expected;
  } cases[] = {
      {"missing file", "OPEN", dir_ + "/missing.png", false, ERROR_FILE_NOT_FOUND},
      {"missing folder in the path", "OPEN", dir_ + "/nowhere/picture.png", false, ERROR_FILE_NOT_FOUND},
      {"empty file", "OPEN", "", false, ERROR_FILE_NOT_FOUND},
      {"null file", "OPEN", "", true, ERROR_FILE_NOT_FOUND},
      {"unknown verb", "print", dir_ + "/picture.png", false, SE_ERR_NOASSOC},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    win::ClearShellLog();
    EXPECT_EQ(ShellExecuteA(nullptr, c.verb, c.nullFile ? nullptr : c.file.c_str(), "", "", SW_SHOW),
              c.expected);
    const auto log = win::ShellLog();
    // Failed calls are logged too, with their code and an empty URL.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].result, c.expected);
    EXPECT_TRUE(log[0].url.isEmpty());
    EXPECT_FALSE(log[0].launched);
  }
}

TEST_F(ShellTest, VerbsThatOpen) {
  const std::string file = dir_ + "/picture.png";
  // The cast gives the list one element type, const char*, which a bare nullptr beside string
  // literals would prevent. Null and empty verbs count as opening, and case does not matter.
  for (const char* verb : {static_cast<const char*>(nullptr), "", "open", "OPEN", "Explore"}) {
    // Null must not be streamed as text, so a label stands in for it.
    SCOPED_TRACE(verb ? verb : "(null)");
    EXPECT_GT(ShellExecuteA(nullptr, verb, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL), 32);
  }
}

TEST_F(ShellTest, LogRecordsEveryArgumentAndTellsNullFromEmpty) {
  ShellExecuteA(nullptr, nullptr, "MailTo:support@example.com", nullptr, nullptr, SW_SHOWNORMAL);
  const std::string file = dir_ + "/picture.png";
  ShellExecuteA(nullptr, "OPEN", file.c_str(), "", dir_.c_str(), SW_SHOW);
  ShellExecuteA(nullptr, "OPEN", (dir_ + "/missing").c_str(), "", "", SW_SHOW);

  const auto log = win::ShellLog();
  ASSERT_EQ(log.size(), 3u);
  // Null arguments are kept as empty optionals, whereas the "" passed in the second call is a
  // value of its own.
  EXPECT_FALSE(log[0].verb.has_value());
  EXPECT_EQ(log[0].file, "MailTo:support@example.com");
  EXPECT_FALSE(log[0].params.has_value());
  EXPECT_FALSE(log[0].dir.has_value());
  EXPECT_EQ(log[0].showCmd, SW_SHOWNORMAL);
  EXPECT_EQ(log[0].url.scheme().toStdString(), "mailto");

  EXPECT_EQ(log[1].verb, "OPEN");
  EXPECT_EQ(log[1].file, file);
  EXPECT_EQ(log[1].params, "");
  EXPECT_EQ(log[1].dir, dir_);
  EXPECT_EQ(log[1].showCmd, SW_SHOW);
  EXPECT_GT(log[1].result, 32);

  EXPECT_EQ(log[2].result, ERROR_FILE_NOT_FOUND);

  win::ClearShellLog();
  EXPECT_TRUE(win::ShellLog().empty());
}

TEST_F(ShellTest, LaunchingWithoutADesktopApplicationFails) {
  // This suite makes no GUI application, so an enabled launch has no desktop
  // services to hand the file to: the call fails and starts nothing.
  win::SetShellLaunchEnabled(true);
  const std::string file = dir_ + "/picture.png";
  // The file exists, so this is not the "not found" answer but the same code that an unknown verb
  // gives.
  EXPECT_EQ(ShellExecuteA(nullptr, "OPEN", file.c_str(), "", "", SW_SHOW), SE_ERR_NOASSOC);
  const auto log = win::ShellLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_FALSE(log[0].launched);
  // The URL was worked out before the launch failed, so it is recorded here, unlike for a missing
  // file.
  EXPECT_EQ(log[0].url.toLocalFile().toStdString(), file);
}

}  // namespace
