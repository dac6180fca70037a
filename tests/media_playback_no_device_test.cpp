// Movies and sounds on a machine without a sound device: SDL is given a
// driver that does not exist, so the audio engine runs on its own clock, and
// playback must still load, show and advance to its end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioEngine.h"
#include "platform/media/TimedPlayback.h"
#include "tests/media_test_support.h"
#include "tests/support/EventPump.h"

namespace {

using media::MediaKind;
using media::TimedPlayback;

// Before anything starts the engine (the suite's environment names the dummy driver).
const bool kNoDriver = ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1) == 0;

TEST(MediaPlaybackNoDeviceTest, MoviesAndSoundsAdvanceOnTheEnginesClock) {
  ASSERT_TRUE(kNoDriver);
  fixtures::EnsureCoreApplication();
  ASSERT_FALSE(audio::AudioEngine::Instance().DeviceOpen());

  const std::pair<const char*, MediaKind> cases[] = {{"movie_mjpeg_pcm.avi", MediaKind::Movie},
                                                     {"movie_mpeg1.mpg", MediaKind::Movie},
                                                     {"sound_s16.wav", MediaKind::Sound},
                                                     {"sound_type1.mid", MediaKind::Sound}};
  for (const auto& [name, kind] : cases) {
    auto playback = TimedPlayback::Open(media_test::Fixture(name), kind, QSize(160, 120));
    EXPECT_EQ(playback->CurrentFrame().isNull(), kind == MediaKind::Sound) << name;
    int frames = 0;
    bool finished = false;
    QObject::connect(playback.get(), &TimedPlayback::FrameReady, [&] { ++frames; });
    QObject::connect(playback.get(), &TimedPlayback::Finished, [&] { finished = true; });
    playback->Play();
    fixtures::Pump(0.6);
    EXPECT_GT(playback->PositionSeconds(), 0.2) << name;
    ASSERT_TRUE(fixtures::PumpUntil([&] { return finished; })) << name;
    EXPECT_NEAR(playback->PositionSeconds(), playback->DurationSeconds(), 0.05) << name;
    if (kind == MediaKind::Movie) EXPECT_GT(frames, 20) << name;
  }
}

}  // namespace
