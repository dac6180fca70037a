// The audio engine: decoding of wave and MIDI files, the default tone, the
// queue source, the mixer with its feeder, the engine's clock without a
// device, and the engine on SDL's dummy driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/CodecModule.h"
#include "platform/audio/Feeder.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoftwareClock.h"
#include "platform/audio/SoundFont.h"
#include "platform/base/Exception.h"
#include "tests/support/MidiWriter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WaitFor.h"
#include "tests/support/WavWriter.h"

namespace {

using audio::kSampleRate;
using fixtures::ScratchFolder;
using fixtures::SquareWave;
using fixtures::WaitFor;

// Reads a source to its end (or maxFrames), interleaved stereo.
std::vector<float> ReadAll(audio::Source& source, std::size_t maxFrames = 60 * kSampleRate) {
  // Works in blocks of 1000 frames and stops at the first Read that gives 0. An empty live queue
  // would stop it too, so it suits sources that end. The limit is checked between blocks only:
  // with maxFrames 1500 the result can hold 2000 frames.
  std::vector<float> all;
  std::vector<float> chunk(1000 * 2);
  while (all.size() / 2 < maxFrames) {
    const std::size_t got = source.Read(chunk.data(), 1000);
    if (got == 0) break;
    // Read counts frames while the vector counts floats, hence got * 2. The last block is usually
    // short, and what lies behind it in chunk is left over from the block before.
    all.insert(all.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got * 2));
  }
  return all;
}

// Takes left and right samples together. The sum is a double so that long recordings keep their
// precision, and an empty vector gives 0 instead of a division by zero.
double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// A source of one constant level, for reading the mixer's sum.
class LevelSource : public audio::Source {
 public:
  // left_ counts frames down over successive reads. At 0 Read returns 0, which is how the source
  // ends.
  LevelSource(float level, std::size_t frames) : level_(level), left_(frames) {}
  std::size_t Read(float* out, std::size_t frames) override {
    const std::size_t n = std::min(frames, left_);
    // Two floats a frame. Only the n frames still left are written; the rest of the caller's
    // buffer stays as it was.
    std::fill(out, out + n * 2, level_);
    left_ -= n;
    return n;
  }

 private:
  float level_;
  std::size_t left_;
};

// ---------------------------------------------------------------- wave files

struct WavCase {
  const char* name;
  SquareWave wave;
  // Frames the decoder gives at 44100 Hz, and how far off it may be (resampling).
  std::size_t expectedFrames;
  // Zero where the file already has the output rate: there the frame count must match exactly.
  std::size_t frameTolerance;
  double valueTolerance;
};

// googletest finds this by argument lookup and prints the case's name on a failure, instead of the
// bytes of the struct.
void PrintTo(const WavCase& c, std::ostream* os) { *os << c.name; }

class WavDecodeTest : public ::testing::TestWithParam<WavCase> {};

// Writes a square wave with known levels, decodes it, and compares length and levels with what was
// written, so no recorded sound file is needed.
TEST_P(WavDecodeTest, GivesTheFileLengthAndItsSampleValues) {
  const WavCase& c = GetParam();
  ScratchFolder folder("audio_engine_test");
  const std::string path = folder.File("square.wav");
  fixtures::WriteSquareWav(path, c.wave);

  auto source = audio::OpenSoundFile(path);
  const double seconds = static_cast<double>(c.wave.frames) / c.wave.sampleRate;
  EXPECT_NEAR(source->DurationSeconds(), seconds, 0.01);
  const std::vector<float> pcm = ReadAll(*source);
  const std::size_t frames = pcm.size() / 2;
  EXPECT_NEAR(static_cast<double>(frames), static_cast<double>(c.expectedFrames), static_cast<double>(c.frameTolerance));

  // Check the middle of every half period, away from the edges a resampler rounds.
  const int scale = kSampleRate / c.wave.sampleRate;
  const int period = c.wave.periodFrames;
  int checked = 0;
  // With a period of 100 frames, f runs 25, 75, 125 and so on, the middle of each half. At 22050
  // Hz scale is 2, so file frame 25 is looked up at output frame 50. The first condition keeps the
  // index inside what was decoded, even if that came out short; the second leaves out the last
  // period.
  for (int f = period / 4; (f + 1) * scale < static_cast<int>(frames) && f < c.wave.frames - period; f += period / 2) {
    const std::size_t at = static_cast<std::size_t>(f * scale);
    // A mono file has no second channel to compare with, so its right output is held against
    // channel 0.
    const int rightChannel = c.wave.channels == 1 ? 0 : 1;
    ASSERT_NEAR(pcm[at * 2], fixtures::SquareLevelAt(c.wave, f, 0), c.valueTolerance) << "frame " << f;
    ASSERT_NEAR(pcm[at * 2 + 1], fixtures::SquareLevelAt(c.wave, f, rightChannel), c.valueTolerance) << "frame " << f;
    ++checked;
  }
  // If the decoder gave next to nothing, the loop would end without comparing anything and the
  // test would pass; this count prevents that.
  EXPECT_GT(checked, 10);
}

// The function at the end names the tests after the cases, so the names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavDecodeTest,
    ::testing::Values(
        // 8 bits, mono: both sides carry the one channel at full level.
        WavCase{"u8_mono", SquareWave{44100, 1, 8, 22050, 100, 0.5, 0.5}, 22050, 0, 1e-6},
        // 16 bits, stereo with a different level on each side.
        WavCase{"s16_stereo", SquareWave{44100, 2, 16, 30000, 80, 0.5, 0.25}, 30000, 0, 1e-6},
        // 22050 Hz comes out at twice as many frames.
        WavCase{"s16_mono_22050", SquareWave{22050, 1, 16, 11025, 100, 0.5, 0.5}, 22050, 64, 0.05}),
    [](const ::testing::TestParamInfo<WavCase>& info) { return std::string(info.param.name); });

TEST(SoundFileTest, WhatIsNoSoundThrowsNamingTheFile) {
  ScratchFolder folder("audio_engine_test");
  const std::string text = folder.File("notes.wav");
  {
    // The block closes the stream, so the text is on disk before the file is opened as a sound.
    std::ofstream out(text);
    for (int i = 0; i < 200; ++i) out << "this is not a sound file, only words\n";
  }
  const std::string empty = folder.File("empty.wav");
  std::ofstream(empty).close();
  const std::string truncated = folder.File("header_only.wav");
  fixtures::WriteWav(truncated, 44100, 1, 16, {});
  // Four ways to fail: text under a .wav name, a file of zero bytes, a path where nothing exists,
  // and a folder.
  for (const std::string& path : {text, empty, folder.File("missing.wav"), folder.Path().string()}) {
    try {
      audio::OpenSoundFile(path);
      // ADD_FAILURE lets the loop go on to the remaining paths, where FAIL would leave the test at
      // the first one.
      ADD_FAILURE() << "opened " << path;
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
    }
  }
  // A wave file with no samples opens, and ends at once.
  try {
    auto source = audio::OpenSoundFile(truncated);
    EXPECT_TRUE(ReadAll(*source).empty());
  } catch (const Exception&) {
    // Refusing it is as good: there is nothing to play.
  }
}

TEST(SoundFileTest, SeekMovesToThePosition) {
  ScratchFolder folder("audio_engine_test");
  const std::string path = folder.File("ramp.wav");
  // A ramp: every sample tells its own frame number.
  std::vector<int> samples;
  // The values run from -11025 to 11024, rising by one every two frames, so they fit in 16 bits.
  for (int f = 0; f < 44100; ++f) samples.push_back(f / 2 - 11025);
  fixtures::WriteWav(path, 44100, 1, 16, samples);
  auto source = audio::OpenSoundFile(path);
  // Half a second is frame 22050, whose value is 22050 / 2 - 11025 = 0. A seek without effect
  // would read -11025. The tolerance of 2 steps lets the position be off by about four frames.
  ASSERT_TRUE(source->Seek(0.5));
  float frame[2];
  ASSERT_EQ(source->Read(frame, 1), 1u);
  EXPECT_NEAR(frame[0] * 32768.0, 22050 / 2 - 11025, 2.0);
}

// ---------------------------------------------------------------- MIDI

class MidiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    midi_ = folder_.File("tune.mid");
    fixtures::WriteMidi(midi_, {{60, 100, 1}, {64, 100, 1}, {67, 100, 1}});
  }
  // The folder is set for the whole process, not for the fixture. Without this call, a folder
  // chosen by one test would still be in force in the next.
  void TearDown() override { audio::SetSoundFontFolderForTesting(""); }

  ScratchFolder folder_{"audio_engine_test"};
  std::string midi_;
};

TEST_F(MidiTest, RendersAudibleSoundAndEnds) {
  auto source = audio::OpenSoundFile(midi_);
  // The limit of 20 seconds lies well above the 5 allowed below, so a tune that does not end fails
  // the test instead of filling memory.
  const std::vector<float> pcm = ReadAll(*source, 20 * kSampleRate);
  const double seconds = static_cast<double>(pcm.size() / 2) / kSampleRate;
  // Three beats at 120 a minute, then the notes' release: it ends.
  EXPECT_GT(seconds, 1.4);
  EXPECT_LT(seconds, 5.0);
  // The checks above do not stop the test, so pcm may be shorter than a second here; without the
  // minimum the range would run past its end.
  const std::vector<float> firstSecond(pcm.begin(), pcm.begin() + std::min<std::ptrdiff_t>(2 * kSampleRate, pcm.size()));
  EXPECT_GT(Rms(firstSecond), 0.005);
}

TEST_F(MidiTest, MidiIsToldByContentNotByName) {
  // The same bytes under a wave file's name. A choice by extension would hand them to the wave
  // decoder, and no tune would be heard.
  const std::string disguised = folder_.File("tune.wav");
  std::filesystem::copy_file(midi_, disguised);
  auto source = audio::OpenSoundFile(disguised);
  EXPECT_GT(Rms(ReadAll(*source, kSampleRate)), 0.005);
}

TEST_F(MidiTest, WithoutSoundFontTheErrorSaysSo) {
  ScratchFolder empty("audio_engine_test");
  // Points the search at a folder with no font in it, so the result does not depend on what the
  // machine has installed.
  audio::SetSoundFontFolderForTesting(empty.Path().string());
  try {
    audio::OpenSoundFile(midi_);
    FAIL() << "a MIDI file opened without a SoundFont";
  } catch (const Exception& e) {
    // The message must tell the user three things: that a SoundFont is lacking, which tune needed
    // it, and the full path where one was expected.
    EXPECT_NE(e.Message().find("SoundFont"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find(midi_), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find(empty.File("default-GM.sf2")), std::string::npos) << e.Message();
  }
}

TEST_F(MidiTest, FallsBackToFluidR3InTheSameFolder) {
  ScratchFolder fonts("audio_engine_test");
  // Only the second name exists in this folder, so the search has to get past default-GM.sf2. The
  // link saves copying the font, but the test needs it installed at this path.
  std::filesystem::create_symlink("/usr/share/sounds/sf2/FluidR3_GM.sf2", fonts.Path() / "FluidR3_GM.sf2");
  audio::SetSoundFontFolderForTesting(fonts.Path().string());
  EXPECT_EQ(audio::SoundFontPath(), fonts.File("FluidR3_GM.sf2"));
  auto source = audio::OpenSoundFile(midi_);
  EXPECT_GT(Rms(ReadAll(*source, kSampleRate)), 0.005);
}

TEST_F(MidiTest, ASoundFontThatDoesNotLoadIsAnError) {
  ScratchFolder fonts("audio_engine_test");
  // The temporary stream is closed at the end of the statement, so the words are in the file
  // before the engine looks. Unlike the test without a font, here the file is found and the
  // loading fails.
  std::ofstream(fonts.File("default-GM.sf2")) << "not a SoundFont";
  audio::SetSoundFontFolderForTesting(fonts.Path().string());
  try {
    audio::OpenSoundFile(midi_);
    FAIL() << "a MIDI file opened with a broken SoundFont";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(fonts.File("default-GM.sf2")), std::string::npos) << e.Message();
  }
}

// ---------------------------------------------------------------- own sources

TEST(DefaultToneTest, IsAShortSoftToneThatEnds) {
  auto tone = audio::DefaultTone();
  const std::vector<float> pcm = ReadAll(*tone);
  const double seconds = static_cast<double>(pcm.size() / 2) / kSampleRate;
  // The stated duration must equal the frames actually delivered, not just come near them.
  EXPECT_NEAR(seconds, tone->DurationSeconds(), 1e-9);
  EXPECT_GT(seconds, 0.05);
  EXPECT_LT(seconds, 0.5);
  EXPECT_GT(Rms(pcm), 0.05);
  // Compares by magnitude, so the element found may be negative; that is why its absolute value is
  // taken again below.
  const float peak = *std::max_element(pcm.begin(), pcm.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
  EXPECT_LE(std::abs(peak), 0.5f);
  // Soft edges: it starts and stops near silence.
  EXPECT_LT(std::abs(pcm[0]), 0.01f);
  EXPECT_LT(std::abs(pcm[pcm.size() - 1]), 0.01f);
}

TEST(QueueSourceTest, GivesWhatIsPushedAndEndsOnlyWhenFinishedAndDrained) {
  audio::QueueSource queue;
  // Three frames with left positive and right negative, so swapped sides or a slip by one sample
  // would show.
  const std::vector<float> a = {0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f};
  EXPECT_EQ(queue.Push(a.data(), 3), 3u);
  EXPECT_EQ(queue.QueuedFrames(), 3u);
  float out[8] = {};
  EXPECT_EQ(queue.Read(out, 2), 2u);
  EXPECT_FLOAT_EQ(out[2], 0.2f);
  EXPECT_FLOAT_EQ(out[3], -0.2f);
  // Four frames are asked for and one is left: a short read gives what there is instead of
  // waiting.
  EXPECT_EQ(queue.Read(out, 4), 1u);
  EXPECT_FLOAT_EQ(out[0], 0.3f);
  // Empty but not finished: nothing yet, not the end.
  EXPECT_EQ(queue.Read(out, 4), 0u);
  // Read returns 0 both for a queue that is waiting and for one at its end; HasEnded is what tells
  // them apart.
  EXPECT_FALSE(queue.HasEnded());
  queue.Push(a.data(), 1);
  // Finish only promises that no more will come. The frame still queued has to be read before the
  // queue counts as ended.
  queue.Finish();
  EXPECT_FALSE(queue.HasEnded());
  EXPECT_EQ(queue.Read(out, 4), 1u);
  EXPECT_TRUE(queue.HasEnded());
  // Clear takes back the end (a seek refills the queue).
  queue.Clear();
  EXPECT_FALSE(queue.HasEnded());
}

// ---------------------------------------------------------------- the mixer

TEST(MixerTest, SumsTheChannelsAtTheirVolumesAndPausesOne) {
  audio::Mixer mixer;
  audio::Feeder feeder(mixer);
  // Play wakes the feeder, which reads the sources ahead for Mix to take from. The feeder is
  // declared after the mixer it refers to, so it is destroyed first.
  mixer.SetOnPlay([&] { feeder.Wake(); });
  auto first = mixer.NewChannel();
  auto second = mixer.NewChannel();
  first->Play(std::make_shared<LevelSource>(0.25f, kSampleRate));
  second->Play(std::make_shared<LevelSource>(0.5f, kSampleRate));
  second->SetVolume(0.5f);
  std::vector<float> out(512 * 2);
  // The feeder needs a moment, so this polls, one frame at a time to use up little sound. The
  // target is 0.25 + 0.5 * 0.5 = 0.5; with only one of the channels fed the sum would be 0.25.
  ASSERT_TRUE(WaitFor([&] {
    mixer.Mix(out.data(), 1);
    return std::abs(out[0] - 0.5f) < 1e-6f;
  })) << "the feeder never read both sources ahead";
  mixer.Mix(out.data(), 512);
  for (float s : out) ASSERT_FLOAT_EQ(s, 0.5f);
  EXPECT_TRUE(first->Playing());
  EXPECT_TRUE(second->Playing());

  second->SetPaused(true);
  const double pausedAt = second->PositionSeconds();
  mixer.Mix(out.data(), 512);
  EXPECT_FLOAT_EQ(out[100], 0.25f);
  // Compared exactly: a paused channel must not use up a single frame, and it still counts as
  // playing.
  EXPECT_EQ(second->PositionSeconds(), pausedAt);
  EXPECT_TRUE(second->Playing());
}

TEST(MixerTest, PlayReplacesTheSourceAndStopSilences) {
  audio::Mixer mixer;
  audio::Feeder feeder(mixer);
  mixer.SetOnPlay([&] { feeder.Wake(); });
  auto channel = mixer.NewChannel();
  // Ten seconds, so that neither source runs out while the loops below poll.
  auto firstSource = std::make_shared<LevelSource>(0.25f, 10 * kSampleRate);
  channel->Play(firstSource);
  std::vector<float> out(256 * 2);
  ASSERT_TRUE(WaitFor([&] {
    mixer.Mix(out.data(), 256);
    return out[0] != 0.0f;
  }));
  channel->Play(std::make_shared<LevelSource>(-0.5f, 10 * kSampleRate));
  // Play sets the position back at once, before anything has been mixed.
  EXPECT_LT(channel->PositionSeconds(), 1e-9);
  // The first source's sound read ahead is gone: only the second one is heard.
  ASSERT_TRUE(WaitFor([&] {
    mixer.Mix(out.data(), 256);
    return out[0] != 0.0f;
  }));
  // The wait ended at the first block with sound in it. Remains of the first source would show
  // here as 0.25.
  for (float s : out) ASSERT_FLOAT_EQ(s, -0.5f);
  channel->Stop();
  EXPECT_FALSE(channel->Playing());
  mixer.Mix(out.data(), 256);
  // The buffer still held -0.5 from the last mix, so the zeros show that Mix writes silence and
  // does not leave the block untouched.
  for (float s : out) ASSERT_FLOAT_EQ(s, 0.0f);
  // A released channel leaves the mix.
  channel->Play(std::make_shared<LevelSource>(0.25f, kSampleRate));
  channel.reset();
  mixer.Mix(out.data(), 256);
  for (float s : out) ASSERT_FLOAT_EQ(s, 0.0f);
}

TEST(MixerTest, ALiveQueueWaitsInsteadOfEnding) {
  audio::Mixer mixer;
  audio::Feeder feeder(mixer);
  mixer.SetOnPlay([&] { feeder.Wake(); });
  auto channel = mixer.NewChannel();
  auto queue = std::make_shared<audio::QueueSource>();
  channel->Play(queue);
  std::vector<float> out(256 * 2);
  mixer.Mix(out.data(), 256);
  // Gives the feeder time to find the queue empty, which must not be taken for the end.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  mixer.Mix(out.data(), 256);
  EXPECT_TRUE(channel->Playing());
  EXPECT_EQ(channel->PositionSeconds(), 0.0);
  const std::vector<float> block(100 * 2, 0.125f);
  queue->Push(block.data(), 100);
  queue->Finish();
  ASSERT_TRUE(WaitFor([&] {
    mixer.Mix(out.data(), 256);
    return !channel->Playing();
  }));
  // The last block asked for 256 frames but only 100 were sound. The position counts those 100,
  // about 2.3 ms, and not the silence around them.
  EXPECT_NEAR(channel->PositionSeconds(), 100.0 / kSampleRate, 1e-9);
}

// The engine's own clock, as on a machine where no device opens.
TEST(SoftwareClockTest, ConsumesTheMixInRealTime) {
  audio::Mixer mixer;
  audio::Feeder feeder(mixer);
  mixer.SetOnPlay([&] { feeder.Wake(); });
  // Nothing in this test calls Mix; the clock does so on its own. It is declared last and so is
  // destroyed before the mixer it draws from.
  audio::SoftwareClock clock(mixer);
  auto channel = mixer.NewChannel();
  const auto start = std::chrono::steady_clock::now();
  channel->Play(std::make_shared<LevelSource>(0.1f, kSampleRate));  // one second
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  // Measured, because a sleep can last longer than asked. The position may run ahead of it by 0.05
  // s at most, while the lower bound leaves room for a slow start.
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double position = channel->PositionSeconds();
  EXPECT_GT(position, 0.1);
  EXPECT_LE(position, elapsed + 0.05);
  EXPECT_TRUE(channel->Playing());
  ASSERT_TRUE(WaitFor([&] { return !channel->Playing(); }, 10.0));
  EXPECT_NEAR(channel->PositionSeconds(), 1.0, 1e-9);
  // The source must also not be used up too fast: a second of sound takes about a second.
  EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.9);
}

// ---------------------------------------------------------------- the engine

// The program holds the codec module's load back until its first window is
// seen; when that window fails, nothing starts the load, and the engine's
// end at exit must not wait for it. The exit runs in a process of its own,
// which the alarm ends should it hang.
TEST(AudioEngineDeathTest, ExitDoesNotWaitForALoadNobodyStarted) {
  // This style runs the test program anew for the child process, so the child does not inherit an
  // engine or threads that earlier tests have started.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // std::exit runs the destructors of static objects, which is the part under test. A hang ends by
  // the alarm's signal, which is not an exit with code 0, so the test fails.
  EXPECT_EXIT(
      {
        alarm(10);
        audio::codec_module::HoldBackgroundLoading();
        audio::AudioEngine::Instance().Start();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(AudioEngineTest, PositionsAdvanceInRealTimeAndChannelsOverlap) {
  auto& engine = audio::AudioEngine::Instance();
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // The driver is checked only when the environment asks for the dummy one; elsewhere the engine
  // may use what the machine offers.
  if (driver && std::string(driver) == "dummy") {
    EXPECT_TRUE(engine.DeviceOpen());
    EXPECT_EQ(engine.DriverName(), "dummy");
  }
  ScratchFolder folder("audio_engine_test");
  const std::string path = folder.File("long.wav");
  // Three seconds, well beyond the 700 ms of sleeps below, so that neither channel reaches its end
  // during the checks.
  fixtures::WriteSquareWav(path, SquareWave{44100, 1, 16, 3 * 44100, 100, 0.2, 0.2});

  auto media = engine.NewChannel();
  const auto start = std::chrono::steady_clock::now();
  engine.VoiceChannel().Play(audio::OpenSoundFile(path));
  // The file is opened a second time because a source keeps its own reading position; one shared
  // by both channels would be drained by both.
  media->Play(audio::OpenSoundFile(path));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (audio::Channel* channel : {&engine.VoiceChannel(), media.get()}) {
    EXPECT_TRUE(channel->Playing());
    EXPECT_GT(channel->PositionSeconds(), 0.15);
    EXPECT_LT(channel->PositionSeconds(), elapsed + 0.2);
  }
  // A channel's pause holds its position while the others go on.
  media->SetPaused(true);
  // Read after the pause, so the exact comparison below covers only the time in which the channel
  // is held.
  const double held = media->PositionSeconds();
  const double voiceBefore = engine.VoiceChannel().PositionSeconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(media->PositionSeconds(), held);
  EXPECT_GT(engine.VoiceChannel().PositionSeconds(), voiceBefore);
  // The voice channel belongs to the engine, which outlives this test, so it has to be stopped by
  // hand.
  engine.VoiceChannel().Stop();
  media->Stop();
  EXPECT_FALSE(engine.VoiceChannel().Playing());
}

}  // namespace
