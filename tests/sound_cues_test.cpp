// The sound cues of the title and browsing windows: click effects behind the
// SE toggle, voices behind the Voice toggle, and what happens when a file
// cannot be played.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "app/InfoWindow1.h"
#include "app/MainWindow1.h"
#include "app/SoundCues.h"
#include "app/SubWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/vcl/MediaPlayer.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/win/SoundCall.h"
#include "tests/support/ProgramBoot.h"

namespace {

using audio::CueKind;
using audio::CueOutcome;
using testing_support::Click;
using testing_support::ProgramTest;

// What one click left in the playback log: the effect's file and flags, and the voice's file.
struct Heard {
  // In log order, with the path as the caller passed it, so a bare name stays bare.
  std::vector<std::pair<std::string, unsigned>> effects;
  // With the program folder cut off the front, so a test can compare plain file names wherever the
  // program was booted.
  std::vector<std::string> voices;
};

// Copies the log and sorts its entries into two lists. Whatever is not an effect counts as a
// voice, so clear the log first if earlier sounds must not be counted.
Heard Listen(const std::string& programDir) {
  Heard h;
  for (const auto& r : audio::PlaybackLog::Instance().Snapshot()) {
    if (r.what == CueKind::Effect) h.effects.emplace_back(r.path, r.flags);
    else h.voices.push_back(r.path.substr(0, programDir.size()) == programDir ? r.path.substr(programDir.size()) : r.path);
  }
  return h;
}

struct CueCase {
  // A name and not a pointer, because the parameters are made before a test has booted the
  // program; Reach turns it into the control afterwards.
  const char* control;
  const char* voice;  // nullptr: the control has no voice
};

// Each control built so far, reached as the user reaches it.
TControl* Reach(const std::string& name) {
  if (name == "Browse") return TitleForm1->SpeedButton1;
  if (name == "Guide") return TitleForm1->SpeedButton3;
  if (name == "Return") return MainForm1->SSButton21;
  if (name == "CloseBrowsing") return MainForm1->SSButton9;
  if (name == "Maximise") return MainForm1->SSButton8;
  if (name == "Minimise") return MainForm1->SSButton7;
  if (name == "VoiceToggle") return MainForm1->SSButton19;
  return nullptr;
}

// The parameter holds the control, then the SE toggle, then the Voice toggle.
class Cues : public ProgramTest, public ::testing::WithParamInterface<std::tuple<CueCase, bool, bool>> {};

TEST_P(Cues, PlayByTheToggles) {
  const auto& [c, se, voice] = GetParam();
  Boot();
  ShowMainForm();
  const std::string name = c.control;
  // The other controls sit on MainForm1, which is reached through the Browse button of the title
  // window.
  if (name != "Browse" && name != "Guide") {
    Click(TitleForm1->SpeedButton1);
    ProcessEvents(10);
  }
  // Set from the program, since a click on a toggle could play cues of its own.
  MainForm1->SSButton20->SetDown(se);
  MainForm1->SSButton19->SetDown(voice);
  // Drops the greeting and whatever the way to the control has played, so the counts below belong
  // to one click.
  audio::PlaybackLog::Instance().Clear();
  Click(Reach(name));
  const Heard h = Listen(ProgramDir());
  if (se) {
    ASSERT_EQ(h.effects.size(), 1u) << name;
    EXPECT_EQ(h.effects[0].first, "Se_01.wav");
    EXPECT_EQ(h.effects[0].second, unsigned(SND_ASYNC | SND_NODEFAULT));
  } else {
    EXPECT_TRUE(h.effects.empty()) << name;
  }
  // VoiceToggle has no voice of its own, so it must stay without one in both positions, while its
  // effect still follows SE.
  if (voice && c.voice) {
    ASSERT_EQ(h.voices.size(), 1u) << name;
    EXPECT_EQ(h.voices[0], c.voice);
  } else {
    EXPECT_TRUE(h.voices.empty()) << name;
  }
}

// Seven controls with both positions of both toggles make 28 cases.
INSTANTIATE_TEST_SUITE_P(
    Controls, Cues,
    ::testing::Combine(::testing::Values(CueCase{"Browse", "Vo_t03.wav"}, CueCase{"Guide", "Vo_t05.wav"},
                                         CueCase{"Return", "Vo_m06.wav"}, CueCase{"CloseBrowsing", "Vo_m06.wav"},
                                         CueCase{"Maximise", "Vo_m07.wav"}, CueCase{"Minimise", "Vo_m08.wav"},
                                         CueCase{"VoiceToggle", nullptr}),
                       ::testing::Bool(), ::testing::Bool()),
    [](const auto& info) {
      // Gives names such as Browse_SE_noVoice, which must be unique and free of spaces.
      return std::string(std::get<0>(info.param).control) + (std::get<1>(info.param) ? "_SE" : "_noSE") +
             (std::get<2>(info.param) ? "_Voice" : "_noVoice");
    });

TEST_F(ProgramTest, AboutEntryPlaysItsCuesAndTheAboutWindowNone) {
  Boot();
  ShowMainForm();
  MainForm1->SSButton20->SetDown(true);
  MainForm1->SSButton19->SetDown(true);
  audio::PlaybackLog::Instance().Clear();
  // Queued before the entry is clicked. The three clicks have to run while that click is still
  // being handled, because the log is read as soon as it returns.
  QTimer::singleShot(100, [] {
    Click(InfoForm1->SpeedButton1);
    Click(InfoForm1->SpeedButton3);
    Click(InfoForm1->SpeedButton2);
  });
  Click(TitleForm1->SpeedButton4);
  const Heard h = Listen(ProgramDir());
  ASSERT_EQ(h.effects.size(), 1u) << "only the entry's own effect";
  ASSERT_EQ(h.voices.size(), 1u);
  EXPECT_EQ(h.voices[0], "Vo_t06.wav");
}

TEST_F(ProgramTest, TurningSeOnPlaysTheEffectAndTurningItOffDoesNot) {
  Boot();
  ShowMainForm();
  Click(TitleForm1->SpeedButton1);
  audio::PlaybackLog::Instance().Clear();
  // The button changes before its handler runs, so the cue follows the new position: turning on is
  // heard, turning off is not.
  Click(MainForm1->SSButton20);
  ASSERT_TRUE(MainForm1->SSButton20->Down());
  EXPECT_EQ(Listen(ProgramDir()).effects.size(), 1u);
  audio::PlaybackLog::Instance().Clear();
  Click(MainForm1->SSButton20);
  ASSERT_FALSE(MainForm1->SSButton20->Down());
  EXPECT_TRUE(Listen(ProgramDir()).effects.empty());
}

TEST_F(ProgramTest, MissingClickEffectIsSilentWithNoDefaultAndTheToneWithout) {
  RemoveProgramFile("Se_01.wav");
  Boot();
  MainForm1->SSButton20->SetDown(true);
  audio::PlaybackLog::Instance().Clear();
  // Called directly, because the flags have to differ between the two calls while the missing file
  // stays the same.
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayClickEffect("Se_01.wav", SND_ASYNC);
  const auto log = audio::PlaybackLog::Instance().Snapshot();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].outcome, CueOutcome::Silent);
  EXPECT_EQ(log[1].outcome, CueOutcome::DefaultTone);
}

TEST_F(ProgramTest, MissingVoiceIsSkippedAndTheButtonStillWorks) {
  RemoveProgramFile("Vo_m06.wav");
  Boot();
  ShowMainForm();
  Click(TitleForm1->SpeedButton1);
  MainForm1->SSButton19->SetDown(true);
  audio::PlaybackLog::Instance().Clear();
  Click(MainForm1->SSButton21);
  // The missing file must not surface as an error, and the window change below must still take
  // place.
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(TitleForm1->Visible());
  EXPECT_FALSE(MainForm1->Visible());
  const auto log = audio::PlaybackLog::Instance().Snapshot();
  ASSERT_EQ(log.size(), 1u);
  // A voice that cannot be played is logged as Failed, where a missing effect gives Silent or
  // DefaultTone.
  EXPECT_EQ(log[0].outcome, CueOutcome::Failed);
}

TEST_F(ProgramTest, GreetingPlaysWhateverTheVoiceToggleSays) {
  // Written before Boot, so the toggle is already off when the greeting is due.
  WriteSettings("[SET0]\nVOICE=0\n");
  Boot();
  const Heard h = Listen(ProgramDir());
  ASSERT_EQ(h.voices.size(), 1u);
  EXPECT_EQ(h.voices[0], "Vo_t01.wav");
  EXPECT_TRUE(h.effects.empty());
}

TEST_F(ProgramTest, ASecondVoiceCutsTheFirstOff) {
  Boot();
  MainForm1->SSButton19->SetDown(true);
  PlayVoice("Vo_m06.wav");
  // The first voice is still open when the second is asked for, so the second has something to cut
  // off.
  ASSERT_TRUE(MainForm1->MediaPlayer1->IsOpen());
  PlayVoice("Vo_m07.wav");
  EXPECT_EQ(MainForm1->MediaPlayer1->FileName(), ProgramDir() + "Vo_m07.wav");
  const auto log = audio::PlaybackLog::Instance().Snapshot();
  // The log is not cleared here: the greeting and the two voices make at least three entries.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.back().outcome, CueOutcome::Played);
}

}  // namespace
