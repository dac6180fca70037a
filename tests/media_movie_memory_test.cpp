// A movie of large frames in the own-size view: the panel shows the centre
// of each frame at its own size, and only that part is converted, so that
// neither the load nor the playing makes the process pass 256 MB. The peak
// is the kernel's own count (VmHWM), read in a suite of its own. Back in the
// fitted view, the whole frame shows again.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <string>

#include "platform/media/MultimediaPlay.h"
#include "platform/media/PanelView.h"
#include "platform/media/TimedPlayback.h"
#include "tests/media_test_support.h"
#include "tests/support/EventPump.h"
#include "tests/support/ProgramBoot.h"

namespace {

const QColor kField(0x30, 0x60, 0xc0);  // the frames' blue

long PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
  }
  return -1;
}

TEST(MediaMovieMemoryTest, LargeFramesInTheOwnSizeViewKeepTheProcessBelow256MB) {
  testing_support::EnsureQtApplication();
  TGKitMultimediaPlay panel(nullptr);
  panel.SetEffect(cwmEffectNone);
  panel.SetViewStyle(cwmViewNormal);
  panel.SetControlBar(false);
  panel.SetPlayCount(1);
  panel.Widget()->resize(300, 150);
  panel.Widget()->show();

  // 6000 x 6000 frames: a blue field with a white square of 200 at the centre.
  panel.SetFileName(media_test::Fixture("movie_large_frames.avi"));
  ASSERT_EQ(panel.MediaType(), 3);
  const long loadPeak = PeakResidentMb();
  const QImage shot = panel.Widget()->grab().toImage();
  // The frame's own centre at the panel's centre, at its own size: frame
  // columns 2850 to 3149 show, the square's 2900 to 3099 at 50 to 249.
  const struct {
    QPoint at;
    QColor colour;
  } looks[] = {{{20, 75}, kField},  {{49, 10}, kField},     {{50, 10}, Qt::white},
               {{150, 75}, Qt::white}, {{249, 140}, Qt::white}, {{250, 140}, kField}};
  for (const auto& look : looks) {
    EXPECT_TRUE(media_test::Near(shot.pixel(look.at), look.colour, 8))
        << look.at.x() << "," << look.at.y() << ": " << media_test::Describe(shot.pixel(look.at));
  }

  media::TimedPlayback* playback = panel.View()->Playback();
  ASSERT_NE(playback, nullptr);
  bool finished = false;
  QObject::connect(playback, &media::TimedPlayback::Finished, [&] { finished = true; });
  playback->Play();
  ASSERT_TRUE(fixtures::PumpUntil([&] { return finished; }, 20.0));
  const long playPeak = PeakResidentMb();

  // Fitted again when the view changes: the whole frame, 150 x 150 at the centre.
  panel.SetViewStyle(cwmViewAdjust);
  ASSERT_TRUE(fixtures::PumpUntil([&] { return playback->CurrentFrame().size() == QSize(150, 150); }));
  const QImage fitted = panel.Widget()->grab().toImage();
  EXPECT_TRUE(media_test::Near(fitted.pixel(20, 75), Qt::black, 8)) << media_test::Describe(fitted.pixel(20, 75));
  EXPECT_TRUE(media_test::Near(fitted.pixel(100, 40), kField, 12))
      << media_test::Describe(fitted.pixel(100, 40));
  EXPECT_TRUE(media_test::Near(fitted.pixel(150, 75), Qt::white, 24)) << media_test::Describe(fitted.pixel(150, 75));

  EXPECT_LT(loadPeak, 256) << "MB after the load";
  EXPECT_LT(playPeak, 256) << "MB after playing";
}

}  // namespace
