// The form pictures read ahead while the windows are made: each path gets
// its own picture, errors reach the caller as they would without the read
// ahead, and pictures on disk are read afresh every time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "platform/base/Exception.h"
#include "platform/vcl/FormPictures.h"
#include "tests/support/ProgramBoot.h"

namespace {

// One row of the expected table. The size is written out by hand, so a mix-up of paths shows even
// without decoding the file a second time.
struct CompiledIn {
  const char* path;
  QSize size;
};

// Every compiled-in picture, with its size as drawn.
const CompiledIn kPictures[] = {
    {":/forms/title_logo.png", {394, 76}},
    {":/forms/night_city.png", {439, 225}},
    {":/forms/star.png", {78, 51}},
    {":/forms/maker_logo.png", {200, 54}},
};

// Decodes through Qt alone as the reference for the comparison. A failed read gives a null image,
// and two null images compare equal, so callers must check the size as well.
QImage ReadDirectly(const QString& path) {
  QImageReader reader(path, "png");
  return reader.read();
}

// Drops the picture and keeps only the error text. The fallback text begins with none of the
// expected messages, so a call that does not throw fails the caller's checks.
std::string MessageOf(const std::string& path) {
  try {
    vcl::FormPicture(path);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "no exception";
}

class FormPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::EnsureQtApplication(); }
};

TEST_F(FormPicturesTest, EachCompiledInPictureReadAheadIsItsOwnFile) {
  // A named object, so that it lives until the loop has asked for every picture.
  const vcl::FormPicturesReadAhead ahead;
  for (const CompiledIn& picture : kPictures) {
    SCOPED_TRACE(picture.path);
    const QImage read = vcl::FormPicture(picture.path);
    EXPECT_EQ(read.size(), picture.size);
    EXPECT_EQ(read, ReadDirectly(picture.path));
  }
}

TEST_F(FormPicturesTest, EveryCompiledInPictureIsKnownToThisTest) {
  // A picture added to the program must be added above, so that its read
  // ahead is checked too.
  const QStringList files = QDir(":/forms").entryList({"*.png"}, QDir::Files);
  // The count catches a row without a file, which the loop below cannot see; the loop catches a
  // file without a row.
  EXPECT_EQ(files.size(), static_cast<qsizetype>(std::size(kPictures)));
  for (const QString& file : files) {
    const std::string path = ":/forms/" + file.toStdString();
    EXPECT_TRUE(std::any_of(std::begin(kPictures), std::end(kPictures),
                            [&](const CompiledIn& p) { return path == p.path; }))
        << path;
  }
}

TEST_F(FormPicturesTest, MissingOrDamagedPicturesThrowWithTheirNameWhetherReadAheadOrNot) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string damaged = (dir.path() + "/damaged.png").toStdString();
  {
    // The inner block closes the file, and so flushes it, before anything reads it.
    QFile png(QString::fromStdString(damaged));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    // The eight bytes of the PNG signature come first, so the file looks like a PNG until its
    // content is decoded.
    png.write("\x89PNG\r\n\x1a\n this is no picture");
  }
  struct Case {
    std::string path;
    const char* says;
  };
  const Case cases[] = {
      {":/forms/no_such_picture.png", "Picture not found: :/forms/no_such_picture.png"},
      {(dir.path() + "/absent.png").toStdString(), "Picture not found: "},
      {damaged, "Cannot read the picture "},
  };
  for (bool readAhead : {false, true}) {
    // Empty in the first pass and filled in the second; each pass destroys its own.
    std::optional<vcl::FormPicturesReadAhead> ahead;
    if (readAhead) ahead.emplace();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.path + (readAhead ? " (read ahead)" : ""));
      const std::string message = MessageOf(c.path);
      // Searching backwards from position 0 can match only at the start: 0 means the message
      // begins with the text, otherwise the result is npos.
      EXPECT_EQ(message.rfind(c.says, 0), 0u) << message;
      EXPECT_NE(message.find(c.path), std::string::npos) << message;
    }
  }
}

TEST_F(FormPicturesTest, APictureOnDiskIsReadAgainEachTime) {
  const vcl::FormPicturesReadAhead ahead;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.path() + "/picture.png";
  QImage picture(5, 3, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(path, "PNG"));
  EXPECT_EQ(vcl::FormPicture(path.toStdString()).pixel(0, 0), qRgb(255, 0, 0));
  // Size and colour both change, 5x3 red to 7x2 blue, so a picture kept from the first read fails
  // every check below.
  picture = QImage(7, 2, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(path, "PNG"));
  const QImage again = vcl::FormPicture(path.toStdString());
  EXPECT_EQ(again.size(), QSize(7, 2));
  EXPECT_EQ(again.pixel(0, 0), qRgb(0, 0, 255));
}

}  // namespace
