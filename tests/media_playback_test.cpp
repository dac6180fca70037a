// Playback of movies and sounds through TimedPlayback, on the real decoders
// and the audio engine's dummy output. The movie fixtures show three bands
// (red, green, blue from the top) with a white square moving across the
// green band; see tests/fixtures/make_av_fixtures.sh.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "platform/audio/SoundFont.h"
#include "platform/media/TimedPlayback.h"
#include "platform/base/Exception.h"
#include "tests/media_test_support.h"
#include "tests/support/EventPump.h"
#include "tests/support/ScratchFolder.h"

namespace {

using media::MediaKind;
using media::TimedPlayback;
namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;
using fixtures::Pump;
using fixtures::PumpUntil;
using fixtures::SecondsSince;
using media_test::Fixture;
using media_test::Near;

// Expects the three bands of the fixture's pattern in `frame`, whatever its size.
void ExpectPattern(const QImage& frame) {
  // A failed ASSERT leaves only this helper, so the calling test goes on after a null frame.
  ASSERT_FALSE(frame.isNull());
  const int w = frame.width();
  const int h = frame.height();
  // The sample rows are fractions of the height: 10, 45 and 110 in a frame of 120, or 2, 11 and 27
  // in one of 30. Green is read at 45 and not at 60, the row where SquareX finds the white square.
  // The tolerance of 60 leaves room for lossy video.
  EXPECT_TRUE(Near(frame.pixel(w / 2, h / 12), Qt::red, 60)) << std::hex << frame.pixel(w / 2, h / 12);
  EXPECT_TRUE(Near(frame.pixel(w / 2, h * 45 / 120), Qt::green, 60)) << std::hex << frame.pixel(w / 2, h * 45 / 120);
  EXPECT_TRUE(Near(frame.pixel(w / 2, h * 110 / 120), Qt::blue, 60)) << std::hex << frame.pixel(w / 2, h * 110 / 120);
}

// Where the moving square is: the middle of the white run along its row.
int SquareX(const QImage& frame) {
  // The same row 60 of 120 in a frame of any height.
  const int y = frame.height() * 60 / 120;
  int first = -1, last = -1;
  for (int x = 0; x < frame.width(); ++x) {
    if (Near(frame.pixel(x, y), Qt::white, 70)) {
      // The first white column is kept and the last one moves on: white from column 64 to 80 gives
      // 72. Without any white pixel, or in a null frame, the result is -1, which fails the
      // comparisons below and so keeps a wait going.
      if (first < 0) first = x;
      last = x;
    }
  }
  return first < 0 ? -1 : (first + last) / 2;
}

// What a playback reported while the test pumped its events.
struct Recorder {
  // The connections hold this recorder's address, so it must not be copied or moved, and must stay
  // alive while events are pumped. Declare it after the playback and before Play, so that it hears
  // the first signals too.
  explicit Recorder(TimedPlayback& playback) {
    QObject::connect(&playback, &TimedPlayback::FrameReady, [this] { ++frames; });
    QObject::connect(&playback, &TimedPlayback::PositionChanged, [this](double seconds) {
      // A rewind is a fall of more than 0.3 seconds from the position reported before: 1.9 to 0.0
      // counts, a jitter from 1.00 to 0.95 does not. The first report has nothing to compare with.
      if (!positions.empty() && seconds < positions.back() - 0.3) ++rewinds;
      positions.push_back(seconds);
    });
    QObject::connect(&playback, &TimedPlayback::Finished, [this] { ++finished; });
  }
  int frames = 0;
  int finished = 0;
  int rewinds = 0;
  std::vector<double> positions;
};

// Writes the start of a file: the given fraction of its bytes plus an offset, but never more than
// it has. With 1000 bytes, 0.55 and 333 it keeps 550 + 333 = 883.
void CopyPrefix(const fs::path& from, const fs::path& to, double fraction, std::size_t offset = 0) {
  std::ifstream in(from, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t keep = std::min(bytes.size(), static_cast<std::size_t>(bytes.size() * fraction) + offset);
  // The temporary stream is closed at the end of this statement, so the whole prefix is written
  // before the caller opens the file.
  std::ofstream(to, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(keep));
}

// Base of all the suites here; the two parameterized ones inherit its application set-up and get
// their own scratch folder for each test.
class MediaPlaybackTest : public ::testing::Test {
 protected:
  // Runs before the first test of each suite: signals, timers and the pumping helpers need an
  // application object.
  static void SetUpTestSuite() { fixtures::EnsureCoreApplication(); }
  fixtures::ScratchFolder scratch_{"media-playback"};
};

// --- movies ----------------------------------------------------------------

const char* const kMovies[] = {"movie_mjpeg_pcm.avi", "movie_mpeg1.mpg", "movie_mpeg2_ps.mpg"};

// Runs each test below once for each file in kMovies.
class MoviePlaybackTest : public MediaPlaybackTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MoviePlaybackTest, OpensOnItsFirstFrameThenPlaysInRealTimeToTheEnd) {
  auto playback = TimedPlayback::Open(Fixture(GetParam()), MediaKind::Movie, QSize(160, 120));
  EXPECT_EQ(playback->Kind(), MediaKind::Movie);
  EXPECT_EQ(playback->NativeSize(), QSize(160, 120));
  // The container's own figure may differ a little from the two seconds of pictures, so the bound
  // is loose.
  EXPECT_NEAR(playback->DurationSeconds(), 2.0, 0.3);
  EXPECT_FALSE(playback->Playing());
  const QImage first = playback->CurrentFrame();
  EXPECT_EQ(first.size(), QSize(160, 120));
  EXPECT_EQ(first.format(), QImage::Format_RGB32);
  ExpectPattern(first);
  // The square's middle starts near column 8 and moves 64 pixels a second; the later checks on
  // SquareX build on these two numbers.
  EXPECT_NEAR(SquareX(first), 8, 4);

  Recorder recorder(*playback);
  playback->Play();
  EXPECT_TRUE(playback->Playing());
  const auto start = SteadyClock::now();
  Pump(1.0);
  // Generous bounds: the position follows the wall clock, not the decoder's speed.
  const double wall = SecondsSince(start);
  const double position = playback->PositionSeconds();
  // After one second on the wall clock the position must lie between about 0.4 and 1.3.
  EXPECT_GT(position, wall - 0.6);
  EXPECT_LT(position, wall + 0.3);
  const QImage middle = playback->CurrentFrame();
  ExpectPattern(middle);
  // Even at the slowest position allowed above, 0.4 seconds, the square has gone about 25 pixels,
  // so 20 holds without depending on exact timing.
  EXPECT_GT(SquareX(middle), SquareX(first) + 20) << "the square moves right as the movie plays";

  ASSERT_TRUE(PumpUntil([&] { return recorder.finished > 0; }));
  EXPECT_EQ(recorder.finished, 1);
  EXPECT_FALSE(playback->Playing());
  EXPECT_GT(recorder.frames, 20);
  EXPECT_GE(recorder.positions.size(), 10u);
  // The play count was not set, so the movie must run through once, without going back to the
  // start.
  EXPECT_EQ(recorder.rewinds, 0);
  EXPECT_NEAR(playback->PositionSeconds(), playback->DurationSeconds(), 0.05);
  // It stays on the last frame, where the square has gone furthest.
  const QImage last = playback->CurrentFrame();
  ExpectPattern(last);
  EXPECT_GT(SquareX(last), SquareX(middle));
  // Pumps on after the end, to catch a Finished that comes a second time.
  Pump(0.3);
  EXPECT_EQ(recorder.finished, 1);
}

TEST_P(MoviePlaybackTest, SeeksPausedAndStopsBackToTheStart) {
  auto playback = TimedPlayback::Open(Fixture(GetParam()), MediaKind::Movie, QSize(160, 120));
  Recorder recorder(*playback);
  // Seeking works before the first Play. The position must change at once, while the picture may
  // come later through the event loop, which is why the frame is waited for and the position is
  // not.
  playback->Seek(1.0);
  EXPECT_NEAR(playback->PositionSeconds(), 1.0, 0.01);
  // At one second the square has moved 64 pixels.
  ASSERT_TRUE(PumpUntil([&] { return std::abs(SquareX(playback->CurrentFrame()) - 72) <= 6; }, 5.0))
      << SquareX(playback->CurrentFrame());
  EXPECT_FALSE(playback->Playing());
  EXPECT_NEAR(playback->PositionSeconds(), 1.0, 0.01);

  playback->Play();
  Pump(0.4);
  // Play goes on from the sought position, not from the start. After 0.4 seconds only 0.1 of
  // progress is asked for, which leaves time for starting up.
  EXPECT_GT(playback->PositionSeconds(), 1.1);
  playback->Pause();
  // Read after Pause has returned: from here on the position may not move by more than 0.05,
  // though 0.3 seconds pass.
  const double paused = playback->PositionSeconds();
  Pump(0.3);
  EXPECT_NEAR(playback->PositionSeconds(), paused, 0.05);

  // Stop must bring back both the position and the first picture, with the square near 8 again. It
  // is not an end of the movie, so Finished stays unreported to the last line.
  playback->Stop();
  EXPECT_FALSE(playback->Playing());
  EXPECT_NEAR(playback->PositionSeconds(), 0.0, 0.01);
  ASSERT_TRUE(PumpUntil([&] { return std::abs(SquareX(playback->CurrentFrame()) - 8) <= 4; }, 5.0));
  EXPECT_EQ(recorder.finished, 0);
}

// Test names from the fixtures' file names.
std::string NameOf(const char* file) {
  // GoogleTest allows only letters, digits and underscores in a parameter's name, so
  // movie_mpeg1.mpg becomes movie_mpeg1_mpg. Names must also stay unique within a suite.
  std::string name(file);
  // The cast matters: isalnum is undefined for a negative char.
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MoviePlaybackTest, ::testing::ValuesIn(kMovies),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(MediaPlaybackTest, FramesFitTheBoundKeepingProportionsButNeverGrow) {
  struct Case {
    QSize bound;
    QSize frame;
  };
  // The movie is 160 x 120 and the smaller ratio decides. A bound of 80 x 80 gives ratios of 0.5
  // and 0.67, so 80 x 60; 1000 x 60 is limited by its height to the same size. A larger bound
  // leaves the size alone, and an empty QSize sets no bound.
  const Case cases[] = {
      {QSize(80, 80), QSize(80, 60)},     {QSize(1000, 60), QSize(80, 60)}, {QSize(1920, 1080), QSize(160, 120)},
      {QSize(160, 120), QSize(160, 120)}, {QSize(), QSize(160, 120)},
  };
  for (const Case& c : cases) {
    auto playback = TimedPlayback::Open(Fixture("movie_mpeg1.mpg"), MediaKind::Movie, c.bound);
    EXPECT_EQ(playback->CurrentFrame().size(), c.frame) << c.bound.width() << "x" << c.bound.height();
    ExpectPattern(playback->CurrentFrame());
  }
  // A new bound while paused converts the frame on show again.
  auto playback = TimedPlayback::Open(Fixture("movie_mjpeg_pcm.avi"), MediaKind::Movie, QSize(160, 120));
  // The width decides here: 40 / 160 is 0.25, so the frame becomes 40 x 30 although the bound is
  // 100 high.
  playback->SetFrameBound(QSize(40, 100));
  ASSERT_TRUE(PumpUntil([&] { return playback->CurrentFrame().size() == QSize(40, 30); }, 5.0));
  ExpectPattern(playback->CurrentFrame());
}

TEST_F(MediaPlaybackTest, PlayCountTwoPlaysTheMovieTwiceThenFinishes) {
  auto playback = TimedPlayback::Open(Fixture("movie_mpeg1.mpg"), MediaKind::Movie, QSize(160, 120));
  Recorder recorder(*playback);
  // The second run shows up as one fall of the position from the end to the start, and Finished
  // must wait until that run is over too. The limit of 15 seconds covers two runs of about two
  // seconds.
  playback->SetPlayCount(2);
  playback->Play();
  ASSERT_TRUE(PumpUntil([&] { return recorder.finished > 0; }, 15.0));
  EXPECT_EQ(recorder.rewinds, 1);
  EXPECT_FALSE(playback->Playing());
  // Played again after the end, it starts from the beginning.
  playback->SetPlayCount(1);
  playback->Play();
  Pump(0.3);
  // The last run ended near 2.0, so a position below 1.0 shows that Play went back to the start
  // without a Stop before it.
  EXPECT_LT(playback->PositionSeconds(), 1.0);
  EXPECT_TRUE(playback->Playing());
}

// --- sounds ----------------------------------------------------------------

struct SoundCase {
  const char* file;
  // In seconds; compared with a tolerance of 0.6.
  double duration;
};
const SoundCase kSounds[] = {
    {"sound_u8.wav", 1.0}, {"sound_s16.wav", 1.0}, {"sound_type0.mid", 2.0}, {"sound_type1.mid", 2.0}};

class SoundPlaybackTest : public MediaPlaybackTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundPlaybackTest, OpensPlaysAndFinishes) {
  auto playback = TimedPlayback::Open(Fixture(GetParam().file), MediaKind::Sound, QSize(160, 120));
  EXPECT_EQ(playback->Kind(), MediaKind::Sound);
  // A sound has neither frame nor native size, even though Open was given a bound.
  EXPECT_TRUE(playback->CurrentFrame().isNull());
  EXPECT_TRUE(playback->NativeSize().isEmpty());
  EXPECT_NEAR(playback->DurationSeconds(), GetParam().duration, 0.6);
  EXPECT_EQ(playback->PositionSeconds(), 0.0);

  Recorder recorder(*playback);
  playback->Play();
  Pump(0.5);
  // Only slow progress is asked for: 0.1 seconds of sound in 0.5 of wall time.
  EXPECT_GT(playback->PositionSeconds(), 0.1);
  ASSERT_TRUE(PumpUntil([&] { return recorder.finished > 0; }));
  EXPECT_FALSE(playback->Playing());
  EXPECT_GE(recorder.positions.size(), 4u);
  EXPECT_EQ(recorder.frames, 0);

  // Stop goes back to the start; a second Play plays it again.
  playback->Stop();
  // Checked for equality, not nearness: after Stop the position must be exactly zero, as it was
  // after Open.
  EXPECT_EQ(playback->PositionSeconds(), 0.0);
  playback->Play();
  // The recorder still holds the first Finished, so the second run has ended when the count passes
  // 1.
  ASSERT_TRUE(PumpUntil([&] { return recorder.finished > 1; }));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SoundPlaybackTest, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return NameOf(info.param.file); });

// --- bad input ---------------------------------------------------------------

TEST_F(MediaPlaybackTest, MovieCutInTheMiddleOfAFramePlaysWhatItCanThenFinishes) {
  // Open must succeed, because the start of each file is intact; the damage is met only while
  // playing, and must end in Finished instead of an exception or a hang.
  for (const char* name : kMovies) {
    const fs::path cut = scratch_.Path() / (std::string("cut_") + name);
    // An odd offset past the middle: inside a frame's data in each of the movies.
    CopyPrefix(media_test::MediaDir() / name, cut, 0.55, 333);
    auto playback = TimedPlayback::Open(QString::fromStdString(cut.string()), MediaKind::Movie, QSize(160, 120));
    ExpectPattern(playback->CurrentFrame());
    Recorder recorder(*playback);
    playback->Play();
    ASSERT_TRUE(PumpUntil([&] { return recorder.finished > 0; })) << name;
    EXPECT_GT(recorder.frames, 5) << name;
    // The frame left on show must still have its three bands, so a half-decoded picture may not
    // replace the last good one.
    ExpectPattern(playback->CurrentFrame());
  }
}

TEST_F(MediaPlaybackTest, FileDeletedWhilePlayingPlaysOn) {
  const std::pair<const char*, MediaKind> cases[] = {{"movie_mpeg1.mpg", MediaKind::Movie},
                                                     {"movie_mjpeg_pcm.avi", MediaKind::Movie},
                                                     {"sound_s16.wav", MediaKind::Sound},
                                                     {"sound_type0.mid", MediaKind::Sound}};
  for (const auto& [name, kind] : cases) {
    // Works on a copy, because the file is deleted below and the other tests need the fixture.
    const fs::path copy = scratch_.Path() / name;
    fs::copy_file(media_test::MediaDir() / name, copy, fs::copy_options::overwrite_existing);
    auto playback = TimedPlayback::Open(QString::fromStdString(copy.string()), kind, QSize(160, 120));
    Recorder recorder(*playback);
    playback->Play();
    Pump(0.3);
    // Removed while the playback runs. On Linux a file that is held open stays readable after its
    // name is gone, but it can no longer be opened by that name.
    fs::remove(copy);
    ASSERT_TRUE(PumpUntil([&] { return recorder.finished > 0; })) << name;
    // Stopped and played again with the file gone: still no crash.
    playback->Stop();
    playback->Play();
    // Nothing is expected of this second run but that the process survives it.
    Pump(0.2);
  }
}

TEST_F(MediaPlaybackTest, MidiWithoutASoundFontThrowsAClearError) {
  // Points the search at a folder without a SoundFont. The setting belongs to the whole process,
  // so it has to be put back before another MIDI file is opened.
  audio::SetSoundFontFolderForTesting(scratch_.Path().string());
  try {
    TimedPlayback::Open(Fixture("sound_type1.mid"), MediaKind::Sound, QSize());
    ADD_FAILURE() << "opened a MIDI file without a SoundFont";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("音色ファイル"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("sound_type1.mid"), std::string::npos) << e.Message();
  }
  // The checks above are EXPECT and ADD_FAILURE, which let the test run on to this line when they
  // fail. An ASSERT there would return early and leave the changed folder to later tests.
  audio::SetSoundFontFolderForTesting("");
  EXPECT_NO_THROW(TimedPlayback::Open(Fixture("sound_type1.mid"), MediaKind::Sound, QSize()));
}

TEST_F(MediaPlaybackTest, UnreadableFilesThrowAMessageNamingTheFileAndTheCause) {
  // The fixed seed gives the same 20000 bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<char> noise(20000);
  for (char& byte : noise) byte = static_cast<char>(random());
  for (const char* name : {"noise.avi", "noise.mpg", "noise.wav", "noise.mid"}) {
    std::ofstream(scratch_.Path() / name, std::ios::binary).write(noise.data(), static_cast<std::streamsize>(noise.size()));
  }
  // Opening the stream for writing is enough to create a file of zero bytes.
  for (const char* name : {"empty.avi", "empty.wav"}) std::ofstream(scratch_.Path() / name, std::ios::binary);
  const auto scratch = [&](const char* name) { return QString::fromStdString((scratch_.Path() / name).string()); };
  struct Case {
    QString path;
    MediaKind kind;
    // A part of the message that tells this cause from the others; the rest of the wording is free
    // to change.
    const char* cause;
  };
  const char* damaged = "壊れているか";
  const Case cases[] = {
      {scratch("noise.avi"), MediaKind::Movie, damaged}, {scratch("noise.mpg"), MediaKind::Movie, damaged},
      {scratch("noise.wav"), MediaKind::Sound, damaged}, {scratch("noise.mid"), MediaKind::Sound, damaged},
      {scratch("empty.avi"), MediaKind::Movie, damaged}, {scratch("empty.wav"), MediaKind::Sound, damaged},
      // A sound is no movie, a missing file is neither, and a movie is no picture.
      {Fixture("sound_s16.wav"), MediaKind::Movie, damaged},
      {Fixture("no_such_file.avi"), MediaKind::Movie, "見つかりません"},
      {Fixture("movie_mpeg1.mpg"), MediaKind::Image, "読める画像、動画、音のファイルではありません"},
  };
  for (const Case& c : cases) {
    // Adds the path to every failure in this round, including the plain "opened".
    SCOPED_TRACE(c.path.toStdString());
    try {
      TimedPlayback::Open(c.path, c.kind, QSize(160, 120));
      ADD_FAILURE() << "opened";
    } catch (const Exception& e) {
      // The message must hold the full path as it was passed to Open, not just the file's name.
      EXPECT_NE(e.Message().find(c.path.toStdString()), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find(c.cause), std::string::npos) << e.Message();
    }
  }
}

TEST_F(MediaPlaybackTest, DestroyedWhilePlayingReturnsPromptly) {
  const std::pair<const char*, MediaKind> cases[] = {{"movie_mjpeg_pcm.avi", MediaKind::Movie},
                                                     {"movie_mpeg2_ps.mpg", MediaKind::Movie},
                                                     {"sound_type1.mid", MediaKind::Sound}};
  for (const auto& [name, kind] : cases) {
    auto playback = TimedPlayback::Open(Fixture(name), kind, QSize(160, 120));
    playback->SetPlayCount(0);
    playback->Play();
    // All three last longer than 0.3 seconds, so the object is destroyed in the middle of playing.
    Pump(0.3);
    const auto start = SteadyClock::now();
    playback.reset();
    // A hang guard, not a speed check.
    EXPECT_LT(SecondsSince(start), 3.0) << name;
    // Signals queued before the end are dropped with the object.
    Pump(0.1);
  }
}

}  // namespace
