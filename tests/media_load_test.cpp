// The media panels' one load call: each kind comes back ready (a picture
// decoded at the size asked for, never above its own; a movie or a sound as
// a session), failures name the file and nothing but a regular file is
// opened; a re-fit takes the same file only. File names of any bytes open
// through the panels' FileName and reach the shell's opener unchanged.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/media/LoadErrors.h"
#include "platform/media/MediaLoad.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/media/PanelView.h"
#include "platform/media/TimedPlayback.h"
#include "platform/base/Exception.h"
#include "platform/win/FileNameText.h"
#include "platform/win/Shell.h"
#include "tests/media_test_support.h"
#include "tests/support/EventPump.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/ProgramBoot.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using media_test::Fixture;

using fixtures::FlatPicture;

void WriteBytes(const std::string& path, const QByteArray& bytes) { ASSERT_TRUE(fixtures::WriteBytes(path, bytes)) << path; }

class MediaLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::EnsureQtApplication(); }
  fixtures::ScratchFolder folder_{"media_load_test"};
};

TEST_F(MediaLoadTest, EachKindComesBackReadyForThePanel) {
  const struct {
    const char* file;
    media::MediaKind kind;
    QSize bound;
    QSize held;  // the picture's pixels; empty for movies and sounds
  } cases[] = {
      // 64 x 48 pictures: fitted down, and never above their own size.
      {"image_png_palette.png", media::MediaKind::Image, QSize(32, 32), QSize(32, 24)},
      {"image_jpeg_baseline.jpg", media::MediaKind::Image, QSize(16, 100), QSize(16, 12)},
      {"image_bmp_24bit.bmp", media::MediaKind::Image, QSize(640, 480), QSize(64, 48)},
      {"movie_mpeg1.mpg", media::MediaKind::Movie, QSize(100, 100), QSize()},
      {"movie_mjpeg_pcm.avi", media::MediaKind::Movie, QSize(100, 100), QSize()},
      {"sound_s16.wav", media::MediaKind::Sound, QSize(100, 100), QSize()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const media::LoadRequest request{{c.bound, media::ImageFit::Within}, c.bound};
    const media::LoadedMedia loaded = media::LoadMedia(Fixture(c.file), request);
    EXPECT_EQ(loaded.media.kind, c.kind);
    EXPECT_EQ(loaded.media.path, Fixture(c.file));
    EXPECT_EQ(loaded.displayName.toStdString(), c.file);
    if (c.kind == media::MediaKind::Image) {
      EXPECT_EQ(loaded.media.image.picture.size(), c.held);
      EXPECT_EQ(loaded.media.image.nativeSize, QSize(64, 48));
      EXPECT_EQ(loaded.playback, nullptr);
    } else {
      ASSERT_NE(loaded.playback, nullptr);
      EXPECT_EQ(loaded.playback->Kind(), c.kind);
      EXPECT_TRUE(loaded.media.image.picture.isNull());
      // A movie's first frame is there before the call returns, within the bound.
      if (c.kind == media::MediaKind::Movie) {
        const QImage frame = loaded.playback->CurrentFrame();
        ASSERT_FALSE(frame.isNull());
        EXPECT_LE(frame.width(), c.bound.width());
        EXPECT_LE(frame.height(), c.bound.height());
      }
    }
  }
}

TEST_F(MediaLoadTest, FailuresNameTheFileAndOnlyRegularFilesAreOpened) {
  const std::string empty = folder_.File("empty.png");
  WriteBytes(empty, QByteArray());
  const std::string text = folder_.File("notes.jpg");
  WriteBytes(text, QByteArray("just some words, not a picture\n"));
  const std::string truncated = folder_.File("truncated.png");
  WriteBytes(truncated, FlatPicture(QSize(300, 200), Qt::red).left(120));
  const std::string fifo = folder_.File("pipe.png");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string subfolder = folder_.File("folder.bmp");
  fs::create_directory(subfolder);
  const std::string missing = folder_.File("missing.png");

  const struct {
    const char* what;
    std::string path;
    std::string message;
  } cases[] = {
      {"empty file", empty, media::EmptyFileMessage(media::FileLabelOfBytes(empty))},
      {"text under a picture's name", text, media::UnknownKindMessage(media::FileLabelOfBytes(text))},
      {"picture cut short", truncated, media::DamagedFileMessage(media::FileLabelOfBytes(truncated))},
      {"FIFO (never opened for reading, no hang)", fifo, media::NotRegularFileMessage(media::FileLabelOfBytes(fifo))},
      {"folder", subfolder, media::FolderMessage(media::FileLabelOfBytes(subfolder))},
      {"missing file", missing, media::MissingFileMessage(media::FileLabelOfBytes(missing))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = win::FileNameToWide(c.path);
    try {
      media::LoadMedia(path, media::LoadRequest{{QSize(100, 100), media::ImageFit::Within}, QSize(100, 100)});
      ADD_FAILURE() << "loaded";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

TEST_F(MediaLoadTest, ARefitDecodesTheSameFileAgainAndNothingElse) {
  const std::string path = folder_.File("photo.png");
  WriteBytes(path, FlatPicture(QSize(640, 480), Qt::red));
  const media::PreparedMedia held =
      media::LoadMedia(win::FileNameToWide(path), {{QSize(64, 64), media::ImageFit::Within}, QSize()}).media;
  ASSERT_EQ(held.image.picture.size(), QSize(64, 48));

  const auto larger = media::RefitPicture(held, {QSize(320, 320), media::ImageFit::Within});
  ASSERT_TRUE(larger.has_value());
  EXPECT_EQ(larger->picture.size(), QSize(320, 240));
  EXPECT_TRUE(media_test::Near(larger->picture.pixel(160, 120), Qt::red, 2));

  // New content under the same name is another file: the panel keeps what it holds.
  WriteBytes(path, FlatPicture(QSize(640, 480), Qt::blue, "BMP"));
  EXPECT_FALSE(media::RefitPicture(held, {QSize(320, 320), media::ImageFit::Within}).has_value());
  fs::remove(path);
  EXPECT_FALSE(media::RefitPicture(held, {QSize(320, 320), media::ImageFit::Within}).has_value());
}

TEST_F(MediaLoadTest, PaintShowsTheHeldPictureAndTheResizeQueuesTheRefit) {
  const std::string path = folder_.File("wide.png");
  WriteBytes(path, FlatPicture(QSize(800, 600), Qt::green));
  TGKitMultimediaPlay panel(nullptr);
  panel.SetEffect(cwmEffectNone);
  panel.Widget()->resize(80, 60);
  panel.Widget()->show();
  panel.SetFileName(win::FileNameToWide(path));
  ASSERT_EQ(panel.View()->HeldPictureSize(), QSize(80, 60));

  panel.Widget()->resize(400, 300);
  // Painted before the re-fit runs: the held picture, scaled over the whole panel.
  const QImage meanwhile = panel.Widget()->grab().toImage();
  EXPECT_EQ(panel.View()->HeldPictureSize(), QSize(80, 60));
  EXPECT_TRUE(media_test::Near(meanwhile.pixel(390, 290), Qt::green, 2));
  ASSERT_TRUE(fixtures::PumpUntil([&] { return panel.View()->HeldPictureSize() == QSize(400, 300); }));
}

// Names as the file system holds them, beside the names a shell would mangle.
struct ByteName {
  const char* what;
  std::string bytes;
};

std::vector<ByteName> ByteNames() {
  std::string highBytes;
  for (int b = 0x80; b <= 0xFF; ++b) highBytes += static_cast<char>(b);
  return {
      {"bytes 0x80 to 0xFF", highBytes + ".png"},
      {"byte 0xFF", "a\xFF.png"},
      {"lone continuation byte", "x\xA9y.png"},
      {"overlong slash", "a\xC0\xAF.png"},
      {"spaces", "two  spaces .png"},
      {"quotes", "it's \"quoted\".png"},
      {"leading dash", "-rf.png"},
      {"newline", "line\nbreak.png"},
      {"Japanese", "写真.png"},
  };
}

TEST_F(MediaLoadTest, NamesOfAnyBytesRoundTripThroughFileNameAndOpen) {
  // The folder's own name is not UTF-8 either, for the relative names.
  const std::string dir = folder_.File("\xFE folder");
  fs::create_directory(fs::path(dir));
  const fs::path savedCwd = fs::current_path();
  fs::current_path(fs::path(dir));
  TGKitMultimediaPlay panel(nullptr);
  panel.SetEffect(cwmEffectNone);
  panel.Widget()->resize(40, 30);
  panel.Widget()->show();
  int shade = 0;
  for (const ByteName& name : ByteNames()) {
    SCOPED_TRACE(name.what);
    const QColor colour(shade, 255 - shade, 128);
    shade += 25;
    const std::string absolute = dir + "/" + name.bytes;
    WriteBytes(absolute, FlatPicture(QSize(40, 30), colour));
    for (const std::string& written : {absolute, name.bytes}) {
      panel.SetFileName(QString());
      panel.SetFileName(win::FileNameToWide(written));
      EXPECT_EQ(win::WideToFileName(panel.FileName()), written);
      EXPECT_EQ(panel.MediaType(), 1);
      const QImage shot = panel.Widget()->grab().toImage();
      EXPECT_TRUE(media_test::Near(shot.pixel(20, 15), colour, 2)) << media_test::Describe(shot.pixel(20, 15));
    }
  }
  // Movies and sounds open by name in their own decoders: the same bytes reach them.
  const struct {
    const char* fixture;
    std::string bytes;
    int mediaType;
  } timed[] = {{"movie_mpeg1.mpg", "\xFF\x80 -movie\n.mpg", 3},
               {"sound_s16.wav", "a\xC0\xAF \"sound\".wav", 2},
               // A container outside the listed ones is judged by its streams, which the demuxer reads by name.
               {"movie_mpeg4.mp4", "\xFF mp4 \xA9.mpg", 3}};
  for (const auto& t : timed) {
    SCOPED_TRACE(t.fixture);
    fs::copy_file(media_test::MediaDir() / t.fixture, fs::path(t.bytes));
    panel.SetFileName(win::FileNameToWide(t.bytes));
    EXPECT_EQ(panel.MediaType(), t.mediaType);
    EXPECT_EQ(win::WideToFileName(panel.FileName()), t.bytes);
  }
  panel.SetFileName(QString());
  fs::current_path(savedCwd);
}

TEST_F(MediaLoadTest, TheShellHandsEveryNameToTheOpenerAsOneArgumentOfItsBytes) {
  // An opener that records its arguments: the count and the first one's bytes.
  const std::string record = folder_.File("record");
  fs::create_directory(record);
  const std::string opener = folder_.File("opener.sh");
  {
    std::ofstream script(opener);
    script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record << "/arg.part'\nprintf '%s' \"$#\" > '" << record
           << "/count'\nmv '" << record << "/arg.part' '" << record << "/arg'\n";
  }
  fs::permissions(opener, fs::perms::owner_all);
  win::SetDesktopOpener(opener);
  win::SetShellLaunchEnabled(true);
  const fs::path savedCwd = fs::current_path();
  fs::current_path(folder_.Path());
  for (const ByteName& name : ByteNames()) {
    SCOPED_TRACE(name.what);
    const std::string absolute = folder_.File(name.bytes);
    WriteBytes(absolute, FlatPicture(QSize(4, 4), Qt::white));
    fs::remove(record + "/arg");
    win::ClearShellLog();
    // Relative, as the browsing window hands names over.
    EXPECT_GT(ShellExecuteA(nullptr, "open", name.bytes.c_str(), nullptr, nullptr, SW_SHOW), 32);
    const auto log = win::ShellLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].launched);
    EXPECT_EQ(log[0].path, absolute);
    ASSERT_TRUE(fixtures::PumpUntil([&] { return fs::exists(record + "/arg"); }));
    std::ifstream arg(record + "/arg", std::ios::binary), count(record + "/count");
    const std::string received((std::istreambuf_iterator<char>(arg)), std::istreambuf_iterator<char>());
    const std::string arguments((std::istreambuf_iterator<char>(count)), std::istreambuf_iterator<char>());
    EXPECT_EQ(received, absolute);
    EXPECT_EQ(arguments, "1");
  }
  fs::current_path(savedCwd);
  win::SetDesktopOpener("xdg-open");
}

}  // namespace
