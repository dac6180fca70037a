// File names as bytes: every byte string survives the trip through QString,
// and the name that comes back opens the same file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/win/FileNameText.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The bytes are what the file system holds and must survive exactly. The display text may lose
// information, since different bad bytes show the same mark.
struct NameCase {
  const char* what;
  std::string bytes;
  QString display;  // what a label shows
};

std::vector<NameCase> Cases() {
  using namespace std::string_literals;
  // Every byte that belongs to no valid sequence gets a mark of its own: the encoded surrogate ED
  // A0 80 gives three, the cut-off E3 81 gives two. Each label needs at least three characters,
  // because the file test writes its first three as content.
  return {
      {"plain ASCII", "photo.jpg", QStringLiteral("photo.jpg")},
      {"Japanese in UTF-8", "写真.png", QStringLiteral("写真.png")},
      {"astral character", "\xF0\x9F\x93\xB7.bmp", QString::fromUtf8("\xF0\x9F\x93\xB7.bmp")},
      {"byte 0xFF", "a\xFF.png", QStringLiteral("a\uFFFD.png")},
      {"bytes 0x80 and 0xC0 alone", "\x80\xC0.wav", QStringLiteral("\uFFFD\uFFFD.wav")},
      {"lone continuation byte", "x\xA9y", QStringLiteral("x\uFFFDy")},
      {"overlong slash", "a\xC0\xAF.jpg", QStringLiteral("a\uFFFD\uFFFD.jpg")},
      {"encoded surrogate", "\xED\xA0\x80.mid", QStringLiteral("\uFFFD\uFFFD\uFFFD.mid")},
      {"truncated sequence at the end", "b\xE3\x81", QStringLiteral("b\uFFFD\uFFFD")},
      {"Latin-1 name", "caf\xE9.tif", QStringLiteral("caf\uFFFD.tif")},
      {"blanks, quotes, dash, newline", "-a \"b\" 'c'\nd.png", QStringLiteral("-a \"b\" 'c'\nd.png")},
  };
}

TEST(FileNameText, EveryCaseRoundTripsAndDisplaysWithReplacementMarks) {
  for (const NameCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const QString wide = win::FileNameToWide(c.bytes);
    EXPECT_EQ(win::WideToFileName(wide), c.bytes);
    EXPECT_EQ(win::DisplayText(c.bytes), c.display);
  }
}

TEST(FileNameText, AllSingleAndPairedHighBytesRoundTrip) {
  for (int a = 0x80; a <= 0xFF; ++a) {
    const std::string one(1, static_cast<char>(a));
    EXPECT_EQ(win::WideToFileName(win::FileNameToWide(one)), one) << a;
    // Pairs cover what single bytes cannot: C3 A9 is one valid character, while A9 C3 is two stray
    // bytes, and both must come back unchanged. That makes 128 times 128, or 16384 pairs.
    for (int b = 0x80; b <= 0xFF; ++b) {
      const std::string two = one + static_cast<char>(b);
      ASSERT_EQ(win::WideToFileName(win::FileNameToWide(two)), two) << a << " " << b;
    }
  }
}

// Valid text must not be escaped in any way, or names made here would differ from the same names
// coming from Qt.
TEST(FileNameText, ValidUtf8BecomesTheSameTextQtReads) {
  const std::string bytes = "ファイル-é-\xF0\x9F\x8E\xB5";
  EXPECT_EQ(win::FileNameToWide(bytes), QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

TEST(FileNameText, TheRoundTrippedNameOpensTheFile) {
  fixtures::ScratchFolder folder("file-name-text");
  for (const NameCase& c : Cases()) {
    // A slash would turn the name into a path through a folder that was not made. The overlong
    // slash is the bytes C0 AF, not 2F, so that case is still tried on disk.
    if (c.bytes.find('/') != std::string::npos) continue;
    SCOPED_TRACE(c.what);
    const std::string path = folder.Path().string() + "/" + c.bytes;
    const int out = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(out, 0);
    ASSERT_EQ(::write(out, c.what, 3), 3);
    ::close(out);
    const std::string back = win::WideToFileName(win::FileNameToWide(path));
    // Without O_CREAT a name altered by the round trip fails to open instead of quietly making a
    // second file.
    const int in = ::open(back.c_str(), O_RDONLY);
    ASSERT_GE(in, 0);
    char got[3] = {};
    EXPECT_EQ(::read(in, got, 3), 3);
    EXPECT_EQ(std::string(got, 3), std::string(c.what, 3));
    ::close(in);
  }
}

}  // namespace
