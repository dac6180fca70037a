// The MCI voice player: opening, playing on the voice channel, one voice at
// a time, failures, and its overlap with the click effects.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/base/Exception.h"
#include "platform/vcl/MediaPlayer.h"
#include "platform/win/SoundCall.h"
#include "tests/support/LastPlayback.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WaitFor.h"
#include "tests/support/WavWriter.h"

namespace {

using audio::CueKind;
using audio::CueOutcome;
using fixtures::LastRecord;
using fixtures::WriteTone;

// Looked up on each call and not kept in a global, so that the engine is not asked for before the
// tests run.
audio::Channel& Voices() { return audio::AudioEngine::Instance().VoiceChannel(); }
audio::Channel& Effects() { return audio::AudioEngine::Instance().EffectChannel(); }

// The channels and the log belong to the process, not to a test: SetUp empties the log and
// TearDown silences both channels, so that no tone or record reaches the next test.
class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Five seconds is long enough for a voice to be still playing when the checks look at it; the
    // short file is for the tests that wait for the end.
    for (const char* name : {"Vo_m01.wav", "Vo_m02.wav"}) WriteTone(folder_.File(name), 5.0);
    WriteTone(folder_.File("short.wav"), 0.3);
    // This file exists but holds no sound, so opening it fails on its content, where missing.wav
    // fails because there is no file.
    std::ofstream(folder_.File("words.wav")) << "not a sound, only words\n";
    audio::PlaybackLog::Instance().Clear();
  }
  void TearDown() override {
    Voices().Stop();
    Effects().Stop();
  }

  fixtures::ScratchFolder folder_{"media_player_test"};
  TComponent owner_{nullptr};
};

TEST_F(MediaPlayerTest, PlaysOnTheVoiceChannelAndReturnsAtOnce) {
  // Not deleted here: in the VCL an owner frees the components created with it.
  auto* player = new TMediaPlayer(&owner_);
  EXPECT_FALSE(player->Wait());
  player->SetFileName(folder_.File("Vo_m01.wav"));
  player->Open();
  EXPECT_TRUE(player->IsOpen());
  player->Play();
  EXPECT_TRUE(Voices().Playing());  // returned while the five seconds still play
  EXPECT_FALSE(Effects().Playing());
  const audio::PlaybackRecord record = LastRecord();
  EXPECT_EQ(record.what, CueKind::Voice);
  EXPECT_EQ(record.path, folder_.File("Vo_m01.wav"));
  EXPECT_EQ(record.outcome, CueOutcome::Played);
  EXPECT_EQ(record.channel, "voice");
  // A moving position shows that the sound is really being played, not just marked as playing.
  EXPECT_TRUE(fixtures::WaitFor([] { return Voices().PositionSeconds() > 0.1; }));
}

TEST_F(MediaPlayerTest, OpenThatFailsThrowsAClearErrorAndStopsTheVoicePlaying) {
  TMediaPlayer player(nullptr);
  // Each round first gets a good voice playing, so that the failing Open has something to stop.
  // The second round also shows that the player can be used again after a failure.
  for (const std::string name : {"missing.wav", "words.wav"}) {
    player.SetFileName(folder_.File("Vo_m01.wav"));
    player.Open();
    player.Play();
    ASSERT_TRUE(Voices().Playing());

    player.SetFileName(folder_.File(name));
    try {
      player.Open();
      ADD_FAILURE() << "opened " << name;
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(folder_.File(name)), std::string::npos) << e.Message();
    }
    EXPECT_FALSE(player.IsOpen());
    EXPECT_FALSE(Voices().Playing()) << name;
    // The failure goes into the log as well as being thrown, under the path that failed.
    EXPECT_EQ(LastRecord().outcome, CueOutcome::Failed);
    EXPECT_EQ(LastRecord().path, folder_.File(name));
    // Play after a failed Open does nothing and reports nothing.
    EXPECT_NO_THROW(player.Play());
    EXPECT_FALSE(Voices().Playing());
  }
}

TEST_F(MediaPlayerTest, ANewOpenStopsThePreviousVoice) {
  TMediaPlayer player(nullptr);
  player.SetFileName(folder_.File("Vo_m01.wav"));
  player.Open();
  player.Play();
  // Waits until the first voice is well past its start; otherwise the comparison at the end could
  // not tell a new voice from the old one going on.
  ASSERT_TRUE(fixtures::WaitFor([] { return Voices().PositionSeconds() > 0.2; }));
  const double firstAt = Voices().PositionSeconds();

  player.SetFileName(folder_.File("Vo_m02.wav"));
  player.Open();
  // It is Open that stops the old voice, before the new one is played.
  EXPECT_FALSE(Voices().Playing());
  player.Play();
  EXPECT_TRUE(Voices().Playing());
  EXPECT_LT(Voices().PositionSeconds(), firstAt);
}

TEST_F(MediaPlayerTest, AnotherPlayersVoiceCutsOffTheFirstAndOutlivesItsClose) {
  TMediaPlayer first(nullptr);
  TMediaPlayer second(nullptr);
  first.SetFileName(folder_.File("Vo_m01.wav"));
  second.SetFileName(folder_.File("short.wav"));
  first.Open();
  first.Play();
  ASSERT_TRUE(fixtures::WaitFor([] { return Voices().PositionSeconds() > 0.2; }));
  second.Open();
  second.Play();
  // By now the channel plays the second player's voice, so closing the first player must not stop
  // it.
  first.Close();
  EXPECT_TRUE(Voices().Playing());
  // Only the short voice is left to play: the channel is quiet once it has.
  ASSERT_TRUE(fixtures::WaitFor([] { return !Voices().Playing(); }, 4.0));
  // After the end the position stays at the length of what was played: 0.3 is the short file,
  // while the first voice would have gone on towards 5.0.
  EXPECT_NEAR(Voices().PositionSeconds(), 0.3, 0.01);
}

TEST_F(MediaPlayerTest, PlayWithoutOpenIsSilentAndUnreported) {
  TMediaPlayer player(nullptr);
  player.SetFileName(folder_.File("Vo_m01.wav"));
  EXPECT_NO_THROW(player.Play());
  EXPECT_FALSE(Voices().Playing());
  // SetUp emptied the log, so a Played record could only come from this Play.
  EXPECT_EQ(LastRecord().outcome, CueOutcome::Failed);
}

TEST_F(MediaPlayerTest, AVoiceAndAClickEffectSoundTogether) {
  TMediaPlayer player(nullptr);
  player.SetFileName(folder_.File("Vo_m01.wav"));
  // SND_ASYNC makes the call return while the effect plays, so the voice starts on top of it. The
  // effect comes first, and the order of the two records below depends on that.
  ASSERT_EQ(sndPlaySoundA(folder_.File("Vo_m02.wav").c_str(), SND_ASYNC | SND_NODEFAULT), 1);
  player.Open();
  player.Play();
  EXPECT_TRUE(fixtures::WaitFor([] { return Voices().PositionSeconds() > 0.3 && Effects().PositionSeconds() > 0.3; }));
  EXPECT_TRUE(Voices().Playing());
  EXPECT_TRUE(Effects().Playing());
  const auto records = audio::PlaybackLog::Instance().Snapshot();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].what, CueKind::Effect);
  EXPECT_EQ(records[1].what, CueKind::Voice);
  EXPECT_LE(records[0].time, records[1].time);
}

TEST_F(MediaPlayerTest, WithWaitPlayReturnsWhenTheVoiceHasPlayed) {
  TMediaPlayer player(nullptr);
  // Has to be set before Play, which then blocks until the voice is over. The checks after it
  // therefore need no waiting.
  player.SetWait(true);
  player.SetFileName(folder_.File("short.wav"));
  player.Open();
  player.Play();
  EXPECT_FALSE(Voices().Playing());
  EXPECT_NEAR(Voices().PositionSeconds(), 0.3, 0.01);
}

}  // namespace
