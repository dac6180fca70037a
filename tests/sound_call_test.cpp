// The sound call: where a bare name is looked up, what each flag makes of a
// file that plays or does not, and the one effect channel.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/win/ProgramFolder.h"
#include "platform/win/SoundCall.h"
#include "tests/support/LastPlayback.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WaitFor.h"
#include "tests/support/WavWriter.h"

namespace {

namespace fs = std::filesystem;
using audio::CueKind;
using audio::CueOutcome;
using fixtures::LastRecord;
using fixtures::ScratchFolder;
using fixtures::WriteTone;

// Plays real files from two scratch folders through sndPlaySoundA, then checks the returned value,
// the state of the effect channel and the newest entry in the playback log. The program folder and
// the current directory are different places, so a test decides where a name can be found by
// choosing where it writes the file. The channel and the log are shared by the whole process and
// outlive a single case. The fixture therefore clears the log before each case and stops the
// channel after it.
audio::Channel& Effects() { return audio::AudioEngine::Instance().EffectChannel(); }

// Plain text with no RIFF header. The file is found and holds bytes, which separates bad content
// from a missing or an empty file.
void WriteGarbage(const std::string& path) {
  std::ofstream out(path);
  for (int i = 0; i < 100; ++i) out << "plain words, no sound at all\n";
}

// Runs each case as if the program lay in a folder of its own, from a
// current directory of its own.
class SoundCallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::SetExecutablePathForTesting(program_.File("orvanta"));
    // Saved before the move, because TearDown has to bring the whole process back to it.
    previousDirectory_ = fs::current_path();
    fs::current_path(current_.Path());
    // Without this, LastRecord could return an entry left by an earlier case.
    audio::PlaybackLog::Instance().Clear();
  }
  void TearDown() override {
    // A null name ends the effect, so a five-second tone does not play on into the next case.
    sndPlaySoundA(nullptr, SND_ASYNC);
    // The scratch folders are destroyed after TearDown returns, so the process must have left
    // current_ by then.
    fs::current_path(previousDirectory_);
    win::SetExecutablePathForTesting("");
  }

  ScratchFolder program_{"sound_call_program"};
  ScratchFolder current_{"sound_call_current"};
  fs::path previousDirectory_;
};

struct FlagCase {
  const char* name;
  // The state of the file in the program folder: a two-second tone, no file, lines of text, or
  // zero bytes.
  enum File { Playable, Missing, Garbage, Empty } file;
  UINT flags;
  CueOutcome outcome;
  // 1 only when the named file itself plays. The default tone gives 0 although the channel sounds,
  // so this and the next field cannot be merged.
  BOOL result;
  bool sounds;  // whether the effect channel plays afterwards
};

// Found by the test library through the type, so a failure shows the case name instead of the raw
// bytes of the struct.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class SoundCallFlagTest : public SoundCallTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(SoundCallFlagTest, PlaysTheFileTheDefaultToneOrNothing) {
  const FlagCase& c = GetParam();
  const std::string name = "Se_01.wav";
  // Only before.wav goes into the current directory, so in the Missing case the name is found in
  // neither folder.
  switch (c.file) {
    case FlagCase::Playable: WriteTone(program_.File(name), 2.0); break;
    case FlagCase::Missing: break;
    case FlagCase::Garbage: WriteGarbage(program_.File(name)); break;
    case FlagCase::Empty: std::ofstream(program_.File(name)).close(); break;
  }
  // An effect already playing, which the call is to end whatever it plays.
  WriteTone(current_.File("before.wav"), 5.0);
  // The channel has to be busy first. Otherwise the rows that expect silence would pass without
  // showing that the old effect was stopped.
  ASSERT_EQ(sndPlaySoundA("before.wav", SND_ASYNC | SND_NODEFAULT), 1);
  ASSERT_TRUE(Effects().Playing());

  EXPECT_EQ(sndPlaySoundA(name.c_str(), c.flags), c.result);
  EXPECT_EQ(Effects().Playing(), c.sounds);
  const audio::PlaybackRecord record = LastRecord();
  EXPECT_EQ(record.what, CueKind::Effect);
  // The log keeps the name as the caller gave it; where it was found is in resolvedPath.
  EXPECT_EQ(record.path, name);
  EXPECT_EQ(record.flags, c.flags);
  EXPECT_EQ(record.channel, "effect");
  EXPECT_EQ(record.outcome, c.outcome) << audio::ToString(record.outcome);
  if (c.outcome == CueOutcome::DefaultTone) {
    // The default tone is short: it ends long before the five seconds of the effect it replaced.
    EXPECT_TRUE(fixtures::WaitFor([] { return !Effects().Playing(); }, 3.0));
  }
}

// Four file states, each with and without SND_NODEFAULT. The flag changes nothing for a playable
// file; for the other three it turns the default tone into silence.
INSTANTIATE_TEST_SUITE_P(
    FilesAndFlags, SoundCallFlagTest,
    ::testing::Values(
        FlagCase{"playable_async", FlagCase::Playable, SND_ASYNC, CueOutcome::Played, 1, true},
        FlagCase{"playable_nodefault", FlagCase::Playable, SND_ASYNC | SND_NODEFAULT, CueOutcome::Played, 1, true},
        FlagCase{"missing_async", FlagCase::Missing, SND_ASYNC, CueOutcome::DefaultTone, 0, true},
        FlagCase{"missing_nodefault", FlagCase::Missing, SND_ASYNC | SND_NODEFAULT, CueOutcome::Silent, 0, false},
        FlagCase{"garbage_async", FlagCase::Garbage, SND_ASYNC, CueOutcome::DefaultTone, 0, true},
        FlagCase{"garbage_nodefault", FlagCase::Garbage, SND_ASYNC | SND_NODEFAULT, CueOutcome::Silent, 0, false},
        FlagCase{"empty_async", FlagCase::Empty, SND_ASYNC, CueOutcome::DefaultTone, 0, true},
        FlagCase{"empty_nodefault", FlagCase::Empty, SND_ASYNC | SND_NODEFAULT, CueOutcome::Silent, 0, false}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST_F(SoundCallTest, BareNameIsFoundInTheProgramFolderBeforeTheCurrentDirectory) {
  WriteTone(program_.File("Se_02.wav"), 0.5);
  // The same name in both folders, so only resolvedPath can tell which file was taken.
  WriteTone(current_.File("Se_02.wav"), 0.5);
  sndPlaySoundA("Se_02.wav", SND_ASYNC | SND_NODEFAULT);
  EXPECT_EQ(LastRecord().resolvedPath, program_.File("Se_02.wav"));
  EXPECT_EQ(LastRecord().outcome, CueOutcome::Played);

  fs::remove(program_.File("Se_02.wav"));
  sndPlaySoundA("Se_02.wav", SND_ASYNC | SND_NODEFAULT);
  EXPECT_EQ(LastRecord().resolvedPath, current_.File("Se_02.wav"));
  EXPECT_EQ(LastRecord().outcome, CueOutcome::Played);

  fs::remove(current_.File("Se_02.wav"));
  sndPlaySoundA("Se_02.wav", SND_ASYNC);
  // A bare name found in neither folder leaves no resolved path, unlike a path with a slash, which
  // is recorded even when the file is missing.
  EXPECT_EQ(LastRecord().resolvedPath, "");
  EXPECT_EQ(LastRecord().outcome, CueOutcome::DefaultTone);
}

TEST_F(SoundCallTest, APathWithASlashIsTakenAsItIs) {
  fs::create_directory(program_.Path() / "sounds");
  WriteTone(program_.File("sounds/click.wav"), 0.5);
  // Relative to the current directory, where there is no such file: no search of the program folder.
  EXPECT_EQ(sndPlaySoundA("sounds/click.wav", SND_ASYNC | SND_NODEFAULT), 0);
  EXPECT_EQ(LastRecord().outcome, CueOutcome::Silent);
  EXPECT_EQ(LastRecord().resolvedPath, "sounds/click.wav");

  // The same file given by its full path plays, so the failure above came from the lookup and not
  // from the file.
  EXPECT_EQ(sndPlaySoundA(program_.File("sounds/click.wav").c_str(), SND_ASYNC | SND_NODEFAULT), 1);
  EXPECT_EQ(LastRecord().outcome, CueOutcome::Played);
}

TEST_F(SoundCallTest, ReturnsAtOnceAndANewEffectReplacesTheOnePlaying) {
  WriteTone(program_.File("long.wav"), 5.0);
  WriteTone(program_.File("short.wav"), 0.3);
  ASSERT_EQ(sndPlaySoundA("long.wav", SND_ASYNC | SND_NODEFAULT), 1);
  EXPECT_TRUE(Effects().Playing());  // returned while the five seconds still play
  // Lets the long tone get past 0.2 seconds, so that a restart from the beginning shows as a lower
  // position.
  ASSERT_TRUE(fixtures::WaitFor([] { return Effects().PositionSeconds() > 0.2; }));
  const double longAt = Effects().PositionSeconds();

  ASSERT_EQ(sndPlaySoundA("short.wav", SND_ASYNC | SND_NODEFAULT), 1);
  EXPECT_LT(Effects().PositionSeconds(), longAt);
  // When the short one has played, nothing of the long one is left.
  ASSERT_TRUE(fixtures::WaitFor([] { return !Effects().Playing(); }, 4.0));
  // The position stays where playback ended, here the 0.3 seconds of the short file.
  EXPECT_NEAR(Effects().PositionSeconds(), 0.3, 0.01);
}

TEST_F(SoundCallTest, WithoutAsyncReturnsWhenTheSoundHasPlayed) {
  WriteTone(program_.File("short.wav"), 0.3);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(sndPlaySoundA("short.wav", SND_SYNC), 1);
  EXPECT_FALSE(Effects().Playing());
  // The tone lasts 0.3 seconds; the lower limit leaves 0.05 for timing differences.
  EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.25);
}

TEST_F(SoundCallTest, NullStopsTheEffect) {
  WriteTone(program_.File("long.wav"), 5.0);
  sndPlaySoundA("long.wav", SND_ASYNC);
  ASSERT_TRUE(Effects().Playing());
  sndPlaySoundA(nullptr, SND_ASYNC);
  EXPECT_FALSE(Effects().Playing());
  // Stopping is logged as well, as a silent entry with no name.
  EXPECT_EQ(LastRecord().outcome, CueOutcome::Silent);
  EXPECT_EQ(LastRecord().path, "");
}

}  // namespace
