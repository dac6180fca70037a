// The browsing window's page fill with the decode-ahead, in the real
// windows over a real folder: the next page is decoded while a page stands
// and the turn takes it; a file changed or removed after it was decoded
// ahead shows its new content or the blank image, never the old picture.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "platform/media/DecodeAhead.h"
#include "platform/media/MultimediaPlay.h"
#include "tests/media_test_support.h"
#include "tests/support/BrowsingTest.h"
#include "tests/support/EventPump.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BrowsingTest;

constexpr int kSixteen = 4;  // the layout of 16 panels

// A colour of its own for each of the 40 files.
unsigned ColourOf(int index) { return QColor::fromHsv(index * 9, 255, 230).rgb() & 0xFFFFFFu; }

class PageFillAhead : public BrowsingTest {
 protected:
  void SetUp() override {
    BrowsingTest::SetUp();
    DropPreparedFileNames();
  }
  void TearDown() override {
    DropPreparedFileNames();
    BrowsingTest::TearDown();
  }

  // 40 pictures "f00.bmp" ... of distinct colours, the folder chosen, 16
  // panels; the list holds bare names, as the panels' FileName then does.
  void Browse40() {
    for (int i = 0; i < 40; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "f%02d.bmp", i);
      names_.push_back(name);
      testing_support::WritePicture(Path(i), ColourOf(i), 64, 48);
    }
    BootAndBrowse();
    ChooseFolder(Dir());
    ChooseLayout(kSixteen);
    ASSERT_EQ(MainForm1->FileCount, 40);
  }

  static bool AllReady() {
    const media::AheadCounters now = media::Counters();
    return now.readyEntries == now.heldEntries;
  }

  QRgb Centre(int k) const {
    TGKitMultimediaPlay* panel = layouts::MediaPanel(*MainForm1, kSixteen, k);
    const QImage shot = panel->Widget()->grab().toImage();
    return shot.pixel(shot.width() / 2, shot.height() / 2);
  }

  std::string Path(int i) const { return Dir() + "/" + names_[static_cast<std::size_t>(i)]; }

  static QColor Rgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

  std::vector<std::string> names_;
};

TEST_F(PageFillAhead, TheNextPageIsDecodedWhileAPageStandsAndTheTurnTakesIt) {
  Browse40();
  // The first page filled again, with nothing held from before: its own
  // files are taken at once, and the second page's wait, decoded ahead.
  DropPreparedFileNames();
  MainForm1->Button4Click(nullptr);
  EXPECT_EQ(media::Counters().heldEntries, 16u);
  ASSERT_TRUE(fixtures::PumpUntil(AllReady));
  const media::AheadCounters before = media::Counters();
  MainForm1->SSButton13Click(nullptr);
  const media::AheadCounters after = media::Counters();
  EXPECT_EQ(after.takenReady - before.takenReady, 16);
  EXPECT_EQ(after.loadedAfresh, before.loadedAfresh);
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(PanelFile(kSixteen, k), names_[15 + k]);
    EXPECT_TRUE(media_test::Near(Centre(k), Rgb(ColourOf(15 + k)), 2)) << k << " " << media_test::Describe(Centre(k));
  }
  // The third page (8 files) was handed over after the turn: the next turn takes it too.
  EXPECT_EQ(media::Counters().heldEntries, 8u);
  ASSERT_TRUE(fixtures::PumpUntil(AllReady));
  const media::AheadCounters third = media::Counters();
  MainForm1->SSButton13Click(nullptr);
  EXPECT_EQ(media::Counters().takenReady - third.takenReady, 8);
  EXPECT_EQ(PanelFile(kSixteen, 8), names_[39]);
  EXPECT_EQ(PanelFile(kSixteen, 9), Blank());
}

TEST_F(PageFillAhead, AFileChangedOrRemovedAfterItWasDecodedAheadIsNeverShownOld) {
  Browse40();
  ASSERT_TRUE(fixtures::PumpUntil(AllReady));
  // Panel 2 of the next page gets new content (a larger picture); panel 3's file goes.
  testing_support::WritePicture(Path(17), 0xFFFFFF, 80, 60);
  fs::remove(Path(18));
  MainForm1->SSButton13Click(nullptr);
  EXPECT_TRUE(media_test::Near(Centre(2), Qt::white, 2)) << media_test::Describe(Centre(2));
  EXPECT_EQ(PanelFile(kSixteen, 3), Blank());
  EXPECT_TRUE(media_test::Near(Centre(3), Qt::black, 2)) << media_test::Describe(Centre(3));
  EXPECT_TRUE(media_test::Near(Centre(4), Rgb(ColourOf(19)), 2));
}

TEST_F(PageFillAhead, AFolderFileTypeOrLayoutChangeDropsWhatWasDecodedAheadForTheOldPage) {
  const std::string empty = Dir() + "/empty";
  fs::create_directory(empty);
  Browse40();
  ASSERT_EQ(media::Counters().heldEntries, 16u);  // the second page
  // No movies here: the new list is empty, so nothing at all stays held.
  PickFileType(2);
  ASSERT_EQ(MainForm1->FileCount, 0);
  EXPECT_EQ(media::Counters().heldEntries, 0u);
  PickFileType(0);
  EXPECT_EQ(media::Counters().heldEntries, 16u);
  // One panel a page: only the next file, at the single panel's size.
  ChooseLayout(0);
  EXPECT_EQ(media::Counters().heldEntries, 1u);
  ChooseFolder(empty);
  ASSERT_EQ(MainForm1->FileCount, 0);
  EXPECT_EQ(media::Counters().heldEntries, 0u);
}

}  // namespace
