// Start-up of the program with a missing, a partial, a full and a broken
// settings file: the options restored into the browsing window's controls,
// the order of the start-up steps and what the next exit writes back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/MainWindow1.h"
#include "app/Settings.h"
#include "app/TitleWindow1.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/IniFile.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/Timer.h"
#include "tests/support/ProgramBoot.h"

namespace {

using testing_support::ProgramTest;

// The settings as the user sees them, in the order that the braced expectations below rely on.
struct Options {
  // The index in the effect list; -1 means that no entry is chosen.
  int effect;
  bool stretch, mediabar, autoplay, voice, se;
  int sheet;  // 1 to 5: the layout button that is down
};

// Reads the controls, not the file, so it reflects what the start-up really applied. The browsing
// window must exist, so Boot has to come first.
Options ReadOptions() {
  TMainForm1& m = *MainForm1;
  TShineSpeedButton* layout[] = {m.SSButton1, m.SSButton2, m.SSButton3, m.SSButton4, m.SSButton5};
  int sheet = 0;
  int down = 0;
  // The loop does not stop at the first hit: it counts on, so that two buttons down at once are
  // noticed too.
  for (int i = 0; i < 5; ++i)
    if (layout[i]->Down()) { sheet = i + 1; ++down; }
  EXPECT_EQ(down, 1) << "exactly one layout button is down";
  return Options{m.ComboBox1->ItemIndex(), m.SSButton17->Down(), m.SSButton18->Down(), m.SSButton22->Down(),
                 m.SSButton19->Down(),     m.SSButton20->Down(), sheet};
}

struct SettingsCase {
  const char* name;
  const char* file;  // nullptr: no file at all
  Options expected;
};

class StartupSettings : public ProgramTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(StartupSettings, RestoresOptionsIntoTheControls) {
  const SettingsCase& c = GetParam();
  // A null pointer leaves the file out, while an empty string writes an empty file; both cases are
  // tested. The file has to be there before Boot reads it.
  if (c.file) WriteSettings(c.file);
  Boot();
  EXPECT_TRUE(errors_.empty()) << (errors_.empty() ? "" : errors_.front());
  const Options o = ReadOptions();
  EXPECT_EQ(o.effect, c.expected.effect);
  EXPECT_EQ(o.stretch, c.expected.stretch);
  EXPECT_EQ(o.mediabar, c.expected.mediabar);
  EXPECT_EQ(o.autoplay, c.expected.autoplay);
  EXPECT_EQ(o.voice, c.expected.voice);
  EXPECT_EQ(o.se, c.expected.se);
  EXPECT_EQ(o.sheet, c.expected.sheet);
}

// Stretch and autoplay are on, media bar, voice and sound effects off, no effect is chosen and the
// first layout is down.
const Options kDefaults{-1, true, false, true, false, false, 1};

// A bad value falls back alone: in "GarbageLines" STRETCH and SHEET get their defaults while SE=1
// is still read, and the unclosed section line opens no section. In "HugeValue" 4294967298 is 2^32
// + 2, so a reader that cut it to 32 bits would wrongly pick layout 2.
INSTANTIATE_TEST_SUITE_P(
    Files, StartupSettings,
    ::testing::Values(
        SettingsCase{"Missing", nullptr, kDefaults},
        SettingsCase{"EmptyFile", "", kDefaults},
        SettingsCase{"Full",
                     "[SET0]\nEFFECTS=3\nSTRETCH=0\nMEDIABAR=1\nAUTOPLAY=0\nVOICE=1\nSE=1\nSHEET=4\n",
                     Options{3, false, true, false, true, true, 4}},
        SettingsCase{"Partial", "[SET0]\nEFFECTS=5\nSHEET=2\n", Options{5, true, false, true, false, false, 2}},
        SettingsCase{"HexadecimalSheet", "[SET0]\nSHEET=0x3\n", Options{-1, true, false, true, false, false, 3}},
        SettingsCase{"BooleanTwoIsOn", "[SET0]\nSTRETCH=2\nSE=2\n", Options{-1, true, false, true, false, true, 1}},
        SettingsCase{"SheetZero", "[SET0]\nSHEET=0\n", kDefaults},
        SettingsCase{"SheetSix", "[SET0]\nSHEET=6\n", kDefaults},
        SettingsCase{"SheetNoNumber", "[SET0]\nSHEET=four\n", kDefaults},
        SettingsCase{"EffectOutOfRange", "[SET0]\nEFFECTS=6\n", kDefaults},
        SettingsCase{"EffectNegative", "[SET0]\nEFFECTS=-2\n", kDefaults},
        SettingsCase{"OtherSectionIgnored", "[SET1]\nEFFECTS=2\nSHEET=5\nVOICE=1\n", kDefaults},
        SettingsCase{"CaseOfNamesIgnored", "[set0]\neffects=1\nSheet=5\n",
                     Options{1, true, false, true, false, false, 5}},
        SettingsCase{"GarbageLines", "\x01\x02 nonsense\n[SET0\nEFFECTS\n=3\n[SET0]\nSTRETCH=yes\nSHEET=2x\nSE=1\n",
                     Options{-1, true, false, true, false, true, 1}},
        SettingsCase{"HugeValue", "[SET0]\nEFFECTS=99999999999999999999\nSHEET=4294967298\n", kDefaults}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, BinaryFileInPlaceOfTheSettingsGivesTheDefaults) {
  std::string binary;
  // As 131 is odd, the bytes run through all 256 values in every 256 steps, zero and line breaks
  // included, and are the same in each run.
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
  WriteSettings(binary);
  Boot();
  EXPECT_TRUE(errors_.empty());
  const Options o = ReadOptions();
  EXPECT_EQ(o.effect, -1);
  EXPECT_TRUE(o.stretch);
  EXPECT_EQ(o.sheet, 1);
}

TEST_F(ProgramTest, FolderInPlaceOfTheSettingsGivesTheDefaults) {
  // A folder of that name exists but cannot be read as a file, which is a different failure from a
  // missing one.
  std::filesystem::create_directory(ProgramDir() + "Orvanta.ini");
  Boot();
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(ReadOptions().sheet, 1);
}

TEST_F(ProgramTest, StartUpStepsRunInOrder) {
  // Both sound switches are on in the file, so a toggle restored with its click sound would add an
  // entry to the playback log below.
  WriteSettings("[SET0]\nVOICE=1\nSE=1\n");
  Boot();
  ASSERT_NE(TitleForm1, nullptr);
  ASSERT_NE(MainForm1, nullptr);
  EXPECT_EQ(Application->Title(), "Orvanta");
  // The title window is the application's main form and also owns the browsing window, which is
  // still hidden at this point.
  EXPECT_EQ(Application->MainForm(), TitleForm1);
  EXPECT_FALSE(MainForm1->Visible());
  EXPECT_EQ(MainForm1->Owner(), TitleForm1);
  // The folder, the page and the file type are set after the options.
  EXPECT_EQ(MainForm1->AppDir, ProgramDir());
  EXPECT_EQ(MainForm1->PathDelim, "/");
  EXPECT_EQ(MainForm1->PageNo, 1);
  EXPECT_EQ(std::filesystem::current_path(), "/");
  EXPECT_EQ(MainForm1->ComboBox3->ItemIndex(), 0);
  EXPECT_TRUE(TitleForm1->Timer1->Enabled());
  // The sound toggles come last, so only the greeting sounded.
  EXPECT_TRUE(MainForm1->SSButton19->Down());
  EXPECT_TRUE(MainForm1->SSButton20->Down());
  const auto log = audio::PlaybackLog::Instance().Snapshot();
  // Stops the test when the count is wrong, before log[0] is read.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].what, audio::CueKind::Voice);
  EXPECT_EQ(log[0].path, ProgramDir() + "Vo_t01.wav");
  EXPECT_EQ(log[0].outcome, audio::CueOutcome::Played);
}

TEST_F(ProgramTest, MissingGreetingIsSkippedSilently) {
  // The file is removed before the start; the running intro timer then shows that the later steps
  // were reached.
  RemoveProgramFile("Vo_t01.wav");
  Boot();
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(TitleForm1->Timer1->Enabled()) << "start-up went on after the greeting";
}

TEST_F(ProgramTest, SavingWritesTheSevenKeysInOrderIntoANewFile) {
  Boot();
  TIniFile ini(SettingsFilePath());
  // The file is read back while the ini object still lives, so the values must have reached the
  // disk when SaveOptions returns.
  SaveOptions(ini);
  EXPECT_EQ(ReadSettings(), "[SET0]\nEFFECTS=-1\nSTRETCH=1\nMEDIABAR=0\nAUTOPLAY=1\nVOICE=0\nSE=0\nSHEET=1\n");
}

TEST_F(ProgramTest, SavingRewritesOnlyTheSevenKeysAndKeepsEveryOtherLine) {
  const std::string original =
      "; kept comment\n"
      "junk line without equals\n"
      "[Other]\n"
      "EFFECTS=4\n"
      "[SET0]\n"
      "STRETCH=2\n"
      "Custom=keep me\n"
      "EFFECTS=77\n"
      "SHEET=0x3\n"
      "[Tail]\n"
      "X=1\n";
  // Known keys are rewritten where they stand: STRETCH=2 was read as on and becomes 1, the invalid
  // EFFECTS=77 becomes -1 and 0x3 becomes 3. The four absent keys go to the end of [SET0], before
  // [Tail], and EFFECTS in [Other] is left alone.
  WriteSettings(original);
  Boot();
  TIniFile ini(SettingsFilePath());
  SaveOptions(ini);
  EXPECT_EQ(ReadSettings(),
            "; kept comment\n"
            "junk line without equals\n"
            "[Other]\n"
            "EFFECTS=4\n"
            "[SET0]\n"
            "STRETCH=1\n"
            "Custom=keep me\n"
            "EFFECTS=-1\n"
            "SHEET=3\n"
            "MEDIABAR=0\n"
            "AUTOPLAY=1\n"
            "VOICE=0\n"
            "SE=0\n"
            "[Tail]\n"
            "X=1\n");
}

}  // namespace
