/*
 * Boots the program for tests of the panels, then drives it with synthetic mouse events. The file
 * helpers only write to the test's folder; choosing a folder or a layout also processes events, so
 * queued work can run before they return. What was played is read back from one shared playback
 * log.
 */
#include "tests/support/BrowsedFolder.h"

#include <QTest>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "app/MainWindow1.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/win/Shell.h"

namespace testing_support {

namespace {

// Filters a snapshot of the log by kind, keeping its order and duplicates; "/x/a.wav" comes back
// as "a.wav".
std::vector<std::string> CuesOf(audio::CueKind kind) {
  std::vector<std::string> names;
  for (const audio::PlaybackRecord& r : audio::PlaybackLog::Instance().Snapshot())
    if (r.what == kind) names.push_back(std::filesystem::path(r.path).filename().string());
  return names;
}

}  // namespace

void BrowsedFolderTest::SetUp() {
  BrowsingTest::SetUp();
  BootAndBrowse();
  // These buttons are reached through the main form, so the boot has to come first.
  MainForm1->SSButton20->SetDown(true);
  MainForm1->SSButton19->SetDown(true);
  win::SetShellLaunchEnabled(false);
  win::ClearShellLog();
}

void BrowsedFolderTest::TearDown() {
  // The switch is not part of the fixture, so it is turned back on here for the tests that follow.
  win::SetShellLaunchEnabled(true);
  BrowsingTest::TearDown();
}

void BrowsedFolderTest::AddFixture(const std::string& fixture, const std::string& name) {
  CopyMediaFixture(fixture, folder_.File(name));
}

void BrowsedFolderTest::AddPictures(int count) {
  for (int i = 1; i <= count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "p%02d.png", i);
    // p01 gets 0x284868; up to p19 each channel grows by 8 without a carry.
    WritePicture(folder_.File(name), 0x204060u + static_cast<unsigned>(i) * 0x080808u);
  }
}

void BrowsedFolderTest::Browse(const std::string& folder) {
  ChooseFolder(folder);
  ProcessEvents(20);
}

void BrowsedFolderTest::ChooseLayoutAndSettle(int layout) {
  ChooseLayout(layout);
  ProcessEvents(20);
}

void BrowsedFolderTest::Press(TGKitMultimediaPlay* panel, Qt::MouseButton button) {
  QWidget* w = panel->Widget();
  QTest::mousePress(w, button, {}, w->rect().center());
  QTest::mouseRelease(w, button, {}, w->rect().center());
}

void BrowsedFolderTest::DoubleClick(TGKitMultimediaPlay* panel) {
  QWidget* w = panel->Widget();
  QTest::mouseDClick(w, Qt::LeftButton, {}, w->rect().center());
}

std::vector<std::string> BrowsedFolderTest::Effects() const { return CuesOf(audio::CueKind::Effect); }
std::vector<std::string> BrowsedFolderTest::Voices() const { return CuesOf(audio::CueKind::Voice); }
// Effects and voices share the log, so this empties both lists.
void BrowsedFolderTest::ClearCues() { audio::PlaybackLog::Instance().Clear(); }

}  // namespace testing_support
