// Decode-ahead of a page over real panels and real files: writes take the
// results decoded ahead, a file that changed after it was handed over shows
// its new content, a removed one fails its write, dropping forgets all, and
// what is held stays within its bounds.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/DecodeAhead.h"
#include "platform/media/LoadErrors.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/media/PanelView.h"
#include "platform/base/Exception.h"
#include "platform/win/FileNameText.h"
#include "tests/media_test_support.h"
#include "tests/support/EventPump.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/ProgramBoot.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Loads = std::vector<std::pair<TGKitMultimediaPlay*, QString>>;

// The tests hand pairs of panel and file name to PrepareFileNames, mostly pump events until what
// is held is ready, and then write the names with SetFileName. Two things tell how a write was
// served: the pixels the panel draws, and the difference between two media::Counters snapshots,
// where takenReady counts results decoded ahead and loadedAfresh counts decodes made for the write
// itself. Held results outlive a single call, so the fixture drops them before and after each
// test. Names are bare and resolve against the current folder, which the fixture moves into its
// scratch folder first.
QColor ColourOf(int index) { return QColor::fromHsv((index * 37) % 360, 255, 220); }

class DecodeAheadTest : public ::testing::Test {
 protected:
  // The Qt application has to exist before a panel makes its widget. The old current folder is
  // saved before the move, so that TearDown can go back to it.
  void SetUp() override {
    testing_support::EnsureQtApplication();
    DropPreparedFileNames();
    savedCwd_ = fs::current_path();
    fs::current_path(folder_.Path());
  }
  // Leaves the scratch folder while it still exists: folder_ is destroyed only after TearDown,
  // with the other members.
  void TearDown() override {
    DropPreparedFileNames();
    fs::current_path(savedCwd_);
  }

  // `count` panels of a page, 162 x 137, fitted.
  void MakePanels(int count, QSize size = QSize(162, 137), int viewStyle = cwmViewAdjust) {
    for (int i = 0; i < count; ++i) {
      auto panel = std::make_unique<TGKitMultimediaPlay>(nullptr);
      // Centre reads the pixels straight after a write, so no effect may stand between the old
      // picture and the new one.
      panel->SetEffect(cwmEffectNone);
      panel->SetViewStyle(viewStyle);
      // The size has to be set before the prepare, because a result decoded ahead serves only a
      // write for the same size.
      panel->Widget()->resize(size);
      panels_.push_back(std::move(panel));
    }
  }

  // Pictures "p<i>.bmp" of distinct colours; bare names, as the page fill hands them.
  std::vector<std::string> MakePictures(int count, QSize size = QSize(800, 600), int first = 0) {
    std::vector<std::string> names;
    for (int i = first; i < first + count; ++i) {
      names.push_back("p" + std::to_string(i) + ".bmp");
      // The file is written by its full path while the bare name is returned. The check is an
      // EXPECT because ASSERT needs a function that returns void. The index gives both name and
      // colour, so a `first` of 100 starts at p100.bmp with ColourOf(100).
      EXPECT_TRUE(fixtures::WriteBytes(folder_.File(names.back()), fixtures::FlatPicture(size, ColourOf(i), "BMP")));
    }
    return names;
  }

  // Pairs panel i with name first + i and stops at whichever runs out first: with 16 panels and 48
  // names, a `first` of 32 gives names 32 to 47, and one panel with two names gives a single pair.
  Loads PageOf(const std::vector<std::string>& names, std::size_t first = 0) {
    Loads loads;
    for (std::size_t i = 0; i < panels_.size() && first + i < names.size(); ++i)
      loads.emplace_back(panels_[i].get(), QString::fromStdString(names[first + i]));
    return loads;
  }

  // Both counts come from one snapshot. It is also true when nothing is held (0 == 0), so a test
  // that needs entries has to check their number or the counters itself. A decode that failed
  // counts as ready too.
  static bool AllReady() {
    const media::AheadCounters now = media::Counters();
    return now.readyEntries == now.heldEntries;
  }

  // Draws the widget afresh and reads its middle pixel. In a 162 x 137 panel that is (81, 68),
  // which lies inside a picture 122 high whether it sits at the top, the middle or the bottom.
  static QRgb Centre(TGKitMultimediaPlay& panel) {
    const QImage shot = panel.Widget()->grab().toImage();
    return shot.pixel(shot.width() / 2, shot.height() / 2);
  }

  // Declared first and so destroyed last: the panels are gone before the folder with their files
  // is.
  fixtures::ScratchFolder folder_{"decode_ahead_test"};
  fs::path savedCwd_;
  std::vector<std::unique_ptr<TGKitMultimediaPlay>> panels_;
};

TEST_F(DecodeAheadTest, APageOfWritesTakesTheResultsDecodedAhead) {
  MakePanels(16);
  const std::vector<std::string> names = MakePictures(16);
  PrepareFileNames(PageOf(names));
  ASSERT_TRUE(fixtures::PumpUntil(AllReady));
  const media::AheadCounters before = media::Counters();
  EXPECT_EQ(before.readyEntries, 16u);
  // The pixels of sixteen 162 x 122 pictures (rows may be padded).
  EXPECT_GE(before.heldBytes, 16u * 162 * 122 * 4);
  // The limits are 1,264,896 and 1,897,344 bytes. Results kept at the source size of 800 x 600
  // would take about 30 MB and fail here.
  EXPECT_LT(before.heldBytes, 16u * 162 * 122 * 4 * 3 / 2);

  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    TGKitMultimediaPlay& panel = *panels_[i];
    panel.SetFileName(QString::fromStdString(names[i]));
    EXPECT_EQ(panel.MediaType(), 1);
    // 800 x 600 fitted into 162 x 137 is limited by the width: 600 * 162 / 800 = 121.5, rounded to
    // 122.
    EXPECT_EQ(panel.View()->HeldPictureSize(), QSize(162, 122));
    EXPECT_TRUE(media_test::Near(Centre(panel), ColourOf(i), 2)) << media_test::Describe(Centre(panel));
  }
  const media::AheadCounters after = media::Counters();
  EXPECT_EQ(after.takenReady - before.takenReady, 16);
  EXPECT_EQ(after.loadedAfresh, before.loadedAfresh);
  // Taken results are not held any more.
  EXPECT_EQ(after.heldEntries, 0u);
  EXPECT_EQ(after.heldBytes, 0u);
}

TEST_F(DecodeAheadTest, WritesRightAfterThePrepareShowTheRightFiles) {
  // Some are still decoding or queued when their write comes: each waits or
  // does its own work, and never shows another panel's file.
  MakePanels(16);
  // Larger sources take longer to decode, which makes it likely that writes overtake the work.
  const std::vector<std::string> names = MakePictures(16, QSize(1600, 1200));
  const media::AheadCounters before = media::Counters();
  PrepareFileNames(PageOf(names));
  for (int i = 0; i < 16; ++i) panels_[i]->SetFileName(QString::fromStdString(names[i]));
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(media_test::Near(Centre(*panels_[i]), ColourOf(i), 2)) << i;
  const media::AheadCounters after = media::Counters();
  // How the writes split between the two counters depends on timing, so only the sum is fixed:
  // each write counts once.
  EXPECT_EQ((after.takenReady - before.takenReady) + (after.loadedAfresh - before.loadedAfresh), 16);
  EXPECT_EQ(after.heldEntries, 0u);
}

// UTIME_OMIT leaves the access time as it is. A failed ASSERT here returns from this helper only,
// not from the test that called it.
void SetModified(const std::string& path, const struct timespec& when) {
  const struct timespec times[2] = {{0, UTIME_OMIT}, when};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct timespec ModifiedOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mtim;
}

// Each case changes the file in a way that is harder to notice than the one before: by size, by
// time alone, and by neither of the two. The lambdas capture nothing, so they convert to the plain
// function pointer of the table.
TEST_F(DecodeAheadTest, AFileChangedAfterThePrepareShowsItsNewContent) {
  const QColor fresh(250, 250, 0);
  const struct {
    const char* what;
    void (*change)(const std::string& path, const QColor& colour);
  } cases[] = {
      {"a larger file", [](const std::string& path, const QColor& colour) {
         ASSERT_TRUE(fixtures::WriteBytes(path, fixtures::FlatPicture(QSize(900, 600), colour, "BMP")));
       }},
      {"the same size rewritten in place, a nanosecond later", [](const std::string& path, const QColor& colour) {
         // Read before the rewrite, which would otherwise replace it with the current time.
         struct timespec when = ModifiedOf(path);
         ASSERT_TRUE(fixtures::WriteBytes(path, fixtures::FlatPicture(QSize(800, 600), colour, "BMP")));
         // 999999999 wraps to 0 without a carry into the seconds; the time still differs from the
         // old one, which is all the case needs.
         when.tv_nsec = (when.tv_nsec + 1) % 1000000000;
         SetModified(path, when);
       }},
      {"another file of the same size and time moved over it", [](const std::string& path, const QColor& colour) {
         const std::string other = path + ".new";
         ASSERT_TRUE(fixtures::WriteBytes(other, fixtures::FlatPicture(QSize(800, 600), colour, "BMP")));
         // With size and modification time both equal, only something else about the file, such as
         // its inode number, can tell the two apart.
         SetModified(other, ModifiedOf(path));
         fs::rename(other, path);
       }},
  };
  MakePanels(1);
  TGKitMultimediaPlay& panel = *panels_[0];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Writes p0.bmp again at 800 x 600 in its first colour, which undoes what the previous case
    // did to it.
    const std::vector<std::string> names = MakePictures(1);
    PrepareFileNames(PageOf(names));
    ASSERT_TRUE(fixtures::PumpUntil(AllReady));
    c.change(folder_.File(names[0]), fresh);
    const media::AheadCounters before = media::Counters();
    panel.SetFileName(QString::fromStdString(names[0]));
    EXPECT_TRUE(media_test::Near(Centre(panel), fresh, 2)) << media_test::Describe(Centre(panel));
    EXPECT_EQ(media::Counters().loadedAfresh - before.loadedAfresh, 1);
    // The outdated result is gone after the write, not kept for a later one.
    EXPECT_EQ(media::Counters().heldEntries, 0u);
    panel.SetFileName(QString());
  }
}

TEST_F(DecodeAheadTest, AFileRemovedAfterThePrepareFailsItsWrite) {
  MakePanels(1);
  TGKitMultimediaPlay& panel = *panels_[0];
  const std::vector<std::string> names = MakePictures(2);
  // The panel shows p1.bmp first, so that the end of the test can see whether the failed write
  // left it alone. With one panel, PageOf hands over only p0.bmp.
  panel.SetFileName(QString::fromStdString(names[1]));
  PrepareFileNames(PageOf(names));
  ASSERT_TRUE(fixtures::PumpUntil(AllReady));
  fs::remove(folder_.File(names[0]));
  try {
    panel.SetFileName(QString::fromStdString(names[0]));
    // ADD_FAILURE does not return, so the checks below still run.
    ADD_FAILURE() << "the removed file loaded";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), media::MissingFileMessage(media::FileLabelOfBytes(folder_.File(names[0]))));
  }
  // The panel keeps the file it showed.
  EXPECT_EQ(panel.FileName().toStdString(), names[1]);
  EXPECT_TRUE(media_test::Near(Centre(panel), ColourOf(1), 2));
}

TEST_F(DecodeAheadTest, AFileThatFailedAheadReportsItsErrorAtItsWrite) {
  MakePanels(1);
  // The signature and header chunk of a PNG fill its first 33 bytes, so a file cut at 100 still
  // states its size but lacks picture data.
  ASSERT_TRUE(fixtures::WriteBytes(folder_.File("cut.png"), fixtures::FlatPicture(QSize(300, 200), Qt::red).left(100)));
  PrepareFileNames(PageOf({"cut.png"}));
  ASSERT_TRUE(fixtures::PumpUntil(AllReady));
  const media::AheadCounters before = media::Counters();
  EXPECT_THROW(panels_[0]->SetFileName("cut.png"), Exception);
  // The failure itself is the held result: the write takes it, counts it as taken and throws its
  // error.
  EXPECT_EQ(media::Counters().takenReady - before.takenReady, 1);
  EXPECT_EQ(panels_[0]->MediaType(), 0);
}

TEST_F(DecodeAheadTest, DroppingForgetsEverythingAndTheWritesLoadAfresh) {
  MakePanels(16);
  const std::vector<std::string> names = MakePictures(16);
  PrepareFileNames(PageOf(names));
  ASSERT_TRUE(fixtures::PumpUntil(AllReady));
  DropPreparedFileNames();
  const media::AheadCounters dropped = media::Counters();
  EXPECT_EQ(dropped.heldEntries, 0u);
  EXPECT_EQ(dropped.heldBytes, 0u);
  for (int i = 0; i < 16; ++i) panels_[i]->SetFileName(QString::fromStdString(names[i]));
  EXPECT_EQ(media::Counters().loadedAfresh - dropped.loadedAfresh, 16);
  EXPECT_EQ(media::Counters().takenReady, dropped.takenReady);
}

TEST_F(DecodeAheadTest, AWriteForAnotherSizeOrFolderLoadsAfresh) {
  MakePanels(1);
  TGKitMultimediaPlay& panel = *panels_[0];
  const std::vector<std::string> names = MakePictures(1);
  PrepareFileNames(PageOf(names));
  ASSERT_TRUE(fixtures::PumpUntil(AllReady));

  // The panel grew after the prepare: decoded for its new size.
  panel.Widget()->resize(324, 274);
  media::AheadCounters before = media::Counters();
  panel.SetFileName(QString::fromStdString(names[0]));
  // Width limits again: 600 * 324 / 800 = 243. The held 162 x 122 result would be too small.
  EXPECT_EQ(panel.View()->HeldPictureSize(), QSize(324, 243));
  EXPECT_EQ(media::Counters().loadedAfresh - before.loadedAfresh, 1);

  // A bare name means the current folder's file at the prepare: another folder's file of that name is another file.
  panel.SetFileName(QString());
  // Starts the second half with nothing held, so the one entry left at its end can only come from
  // the next prepare.
  DropPreparedFileNames();
  PrepareFileNames(PageOf(names));
  ASSERT_TRUE(fixtures::PumpUntil(AllReady));
  fs::create_directory(folder_.Path() / "other");
  fs::current_path(folder_.Path() / "other");
  // A relative path, so this p0.bmp lands in the new current folder and the first one stays
  // untouched.
  ASSERT_TRUE(fixtures::WriteBytes(names[0], fixtures::FlatPicture(QSize(800, 600), Qt::white, "BMP")));
  before = media::Counters();
  panel.SetFileName(QString::fromStdString(names[0]));
  EXPECT_TRUE(media_test::Near(Centre(panel), Qt::white, 2));
  EXPECT_EQ(media::Counters().loadedAfresh - before.loadedAfresh, 1);
  EXPECT_EQ(media::Counters().heldEntries, 1u);  // the first folder's result waits unused
}

TEST_F(DecodeAheadTest, WhatIsHeldStaysWithinTwoPagesAndTheByteBudget) {
  MakePanels(16);
  const std::vector<std::string> names = MakePictures(48, QSize(320, 240));
  // The same 16 panels get all three pages; a new page adds to what is held for the earlier ones
  // until the limit is reached.
  for (std::size_t page = 0; page < 3; ++page) PrepareFileNames(PageOf(names, page * 16));
  // Checked before the wait as well, since the limit also has to hold while decodes are queued or
  // running.
  EXPECT_LE(media::Counters().heldEntries, media::kMaxAheadEntries);
  ASSERT_TRUE(fixtures::PumpUntil(AllReady));
  EXPECT_EQ(media::Counters().heldEntries, media::kMaxAheadEntries);
  // The oldest page went; the newest is there.
  media::AheadCounters before = media::Counters();
  panels_[0]->SetFileName(QString::fromStdString(names[0]));
  EXPECT_EQ(media::Counters().loadedAfresh - before.loadedAfresh, 1);
  before = media::Counters();
  // The last name was handed over for panel 15 and is taken by panel 0: a result is matched by
  // file and size, not by panel.
  panels_[0]->SetFileName(QString::fromStdString(names[47]));
  EXPECT_EQ(media::Counters().takenReady - before.takenReady, 1);

  // Large panels: 2400 x 2000 pictures hold 19.2 MB each, eight of them
  // more than the budget; the oldest ready ones go.
  DropPreparedFileNames();
  panels_.clear();
  MakePanels(8, QSize(2400, 2000));
  // Numbered from 100 so that the names differ from those of the first half.
  const std::vector<std::string> large = MakePictures(8, QSize(2400, 2000), 100);
  PrepareFileNames(PageOf(large));
  ASSERT_TRUE(fixtures::PumpUntil(AllReady, 60));
  const media::AheadCounters held = media::Counters();
  EXPECT_LE(held.heldBytes, media::kMaxAheadBytes);
  // Rows of 2400 * 4 bytes need no padding, so the count is exact: 19,200,000 for each ready entry
  // and nothing for those that were let go.
  EXPECT_EQ(held.heldBytes, held.readyEntries * std::size_t{2400} * 2000 * 4);
  EXPECT_LT(held.readyEntries, 8u);
  // With the check above, four to seven pictures may stay, 76.8 to 134.4 MB; keeping too few would
  // make decoding ahead pointless for large panels.
  EXPECT_GE(held.readyEntries, 4u);
}

}  // namespace
