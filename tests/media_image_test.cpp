// The play control with pictures: every image fixture loads as an image and
// shows its four quadrants in both view styles, fitted down to 1/8 of its
// size too; the content, not the name, decides the kind; FileName's rules;
// pictures are kept at the size shown; the press events; a movie with its
// control bar, its frames at the size of the area they are shown in.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <vector>

#include "platform/media/ImageDecoder.h"
#include "platform/media/MediaProbe.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/media/PanelView.h"
#include "platform/media/PictureGeometry.h"
#include "platform/media/PlaybackBar.h"
#include "platform/media/TimedPlayback.h"
#include "platform/base/Exception.h"
#include "tests/media_test_support.h"
#include "tests/support/EventPump.h"
#include "tests/support/ProgramBoot.h"
#include "tests/support/ScratchFolder.h"

namespace {

using media_test::Fixture;
namespace fs = std::filesystem;

enum class Pattern { Colour, Mono, ColourAlpha };

struct ImageFixture {
  const char* file;
  Pattern pattern;
  int tolerance;  // per channel, at the quadrant centres
};

const ImageFixture kImages[] = {
    {"image_bmp_1bit.bmp", Pattern::Mono, 4},         {"image_bmp_4bit.bmp", Pattern::Colour, 4},
    {"image_bmp_8bit.bmp", Pattern::Colour, 4},       {"image_bmp_24bit.bmp", Pattern::Colour, 4},
    {"image_bmp_32bit.bmp", Pattern::Colour, 4},      {"image_bmp_rle8.bmp", Pattern::Colour, 4},
    {"image_bmp_rle4.bmp", Pattern::Colour, 4},       {"image_tiff_none.tif", Pattern::Colour, 4},
    {"image_tiff_lzw.tif", Pattern::Colour, 4},       {"image_tiff_deflate.tif", Pattern::Colour, 4},
    {"image_jpeg_baseline.jpg", Pattern::Colour, 40}, {"image_jpeg_progressive.jpg", Pattern::Colour, 40},
    {"image_jpeg_cmyk.jpg", Pattern::Colour, 40},     {"image_jpeg_gray.jpg", Pattern::Mono, 40},
    {"image_pcx_1bit.pcx", Pattern::Mono, 4},         {"image_pcx_8bit.pcx", Pattern::Colour, 4},
    {"image_pcx_24bit.pcx", Pattern::Colour, 4},      {"image_png_palette.png", Pattern::Colour, 4},
    {"image_png_alpha.png", Pattern::ColourAlpha, 4},
    // Every JPEG coding process a decoder here reads.
    {"image_jpeg_extended.jpg", Pattern::Colour, 40}, {"image_jpeg_arithmetic.jpg", Pattern::Colour, 40},
    {"image_jpeg_arithmetic_progressive.jpg", Pattern::Colour, 40}, {"image_jpeg_lossless.jpg", Pattern::Colour, 4},
    // Bit-field BMPs: masks in unusual orders and widths, 16 and 32 bits, with alpha or without.
    {"image_bmp_bitfields32_unusual.bmp", Pattern::Colour, 4},
    {"image_bmp_bitfields32_alpha.bmp", Pattern::ColourAlpha, 4},
    {"image_bmp_bitfields32_v5.bmp", Pattern::ColourAlpha, 4},
    {"image_bmp_bitfields32_10bit.bmp", Pattern::ColourAlpha, 4},
    {"image_bmp_bitfields32_zero_alpha.bmp", Pattern::Colour, 4},
    {"image_bmp_bitfields16_565.bmp", Pattern::Colour, 4},
    {"image_bmp_bitfields16_bgr555.bmp", Pattern::Colour, 4},
    {"image_bmp_bitfields16_alpha.bmp", Pattern::ColourAlpha, 4},
};

const QSize kFixtureSize(64, 48);
const TColor kBack = 0x604020;  // BackColor of the panels: RGB (0x20, 0x40, 0x60)
const QColor kBackRgb(0x20, 0x40, 0x60);

// Quadrants in the order top left, top right, bottom left, bottom right.
std::vector<QColor> Quadrants(Pattern pattern) {
  switch (pattern) {
    case Pattern::Mono: return {Qt::white, Qt::black, Qt::black, Qt::white};
    case Pattern::ColourAlpha: return {Qt::red, Qt::green, Qt::blue, kBackRgb};
    default: return {Qt::red, Qt::green, Qt::blue, Qt::white};
  }
}

struct ViewCase {
  const char* name;
  int viewStyle;
  QSize panel;
  QRect picture;  // where the 64 x 48 picture lands in the panel
};

const ViewCase kViews[] = {
    // Fitted: 64 x 48 scaled by 100 / 48 is 133 x 100, centred across 200.
    {"adjust", cwmViewAdjust, QSize(200, 100), QRect(34, 0, 133, 100)},
    // Fitted at 1/2, 1/4 and 1/8 of its size: JPEGs are decoded reduced,
    // the others scaled down.
    {"adjust_half", cwmViewAdjust, QSize(32, 30), QRect(0, 3, 32, 24)},
    {"adjust_quarter", cwmViewAdjust, QSize(16, 16), QRect(0, 2, 16, 12)},
    {"adjust_eighth", cwmViewAdjust, QSize(8, 10), QRect(0, 2, 8, 6)},
    // Own size, centred with the background around it.
    {"normal", cwmViewNormal, QSize(100, 80), QRect(18, 16, 64, 48)},
    // Own size in a smaller panel: centred and clipped.
    {"normal_clipped", cwmViewNormal, QSize(40, 30), QRect(-12, -9, 64, 48)},
};

QPoint InPanel(const QRect& picture, double fx, double fy) {
  return QPoint(picture.x() + static_cast<int>(picture.width() * fx), picture.y() + static_cast<int>(picture.height() * fy));
}

class MediaImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApplication();
    panel_ = std::make_unique<TGKitMultimediaPlay>(nullptr);
    panel_->SetBackColor(kBack);
    panel_->SetEffect(cwmEffectNone);
    panel_->Widget()->show();
  }

  void Resize(QSize size) {
    panel_->SetBounds(0, 0, size.width(), size.height());
    panel_->Widget()->resize(size);
  }

  QImage Shot() const { return panel_->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::unique_ptr<TGKitMultimediaPlay> panel_;
};

TEST_F(MediaImageTest, EveryImageFixtureShowsItsQuadrantsInBothViewStyles) {
  for (const ViewCase& view : kViews) {
    for (const ImageFixture& fixture : kImages) {
      SCOPED_TRACE(std::string(fixture.file) + " in " + view.name);
      Resize(view.panel);
      panel_->SetViewStyle(view.viewStyle);
      ASSERT_NO_THROW(panel_->SetFileName(Fixture(fixture.file)));
      EXPECT_EQ(panel_->MediaType(), 1);
      const QImage shot = Shot();
      ASSERT_EQ(shot.size(), view.panel);
      const std::vector<QColor> expected = Quadrants(fixture.pattern);
      const double centres[4][2] = {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
      for (int q = 0; q < 4; ++q) {
        const QPoint p = InPanel(view.picture, centres[q][0], centres[q][1]);
        if (!shot.rect().contains(p)) continue;
        EXPECT_TRUE(media_test::Near(shot.pixel(p), expected[static_cast<size_t>(q)], fixture.tolerance))
            << "quadrant " << q << " at " << p.x() << "," << p.y() << " is " << media_test::Describe(shot.pixel(p));
      }
      // Clipped panels show the inner corners of all four quadrants.
      if (view.picture.x() < 0) {
        EXPECT_TRUE(media_test::Near(shot.pixel(2, 2), expected[0], fixture.tolerance));
        EXPECT_TRUE(media_test::Near(shot.pixel(view.panel.width() - 3, view.panel.height() - 3), expected[3],
                                     fixture.tolerance));
      } else {
        // Outside the picture: the background.
        const QPoint outside = view.picture.x() > 0 ? QPoint(view.picture.x() / 2, view.panel.height() / 2)
                                                    : QPoint(view.panel.width() / 2, view.picture.y() / 2);
        EXPECT_TRUE(media_test::Near(shot.pixel(outside), kBackRgb, 0)) << media_test::Describe(shot.pixel(outside));
      }
      if (fixture.file == std::string("image_jpeg_baseline.jpg")) {
        shot.save(media_test::OutputFile(std::string("panel_viewstyle_") + view.name + ".png"));
      }
    }
  }
}

TEST_F(MediaImageTest, TheContentDecidesTheKindNotTheName) {
  fixtures::ScratchFolder folder("media_image_test");
  struct Disguise {
    const char* source;
    const char* name;
    media::MediaKind kind;
  };
  const Disguise disguises[] = {
      {"image_png_palette.png", "picture.bmp", media::MediaKind::Image},
      {"image_jpeg_baseline.jpg", "picture.png", media::MediaKind::Image},
      {"image_bmp_24bit.bmp", "picture.wav", media::MediaKind::Image},
      {"image_tiff_lzw.tif", "picture", media::MediaKind::Image},
      {"image_pcx_8bit.pcx", "picture.jpg", media::MediaKind::Image},
      {"sound_s16.wav", "sound.jpg", media::MediaKind::Sound},
      {"sound_type0.mid", "sound.avi", media::MediaKind::Sound},
      {"sound_type1.mid", "sound.mid", media::MediaKind::Sound},
      {"movie_mjpeg_pcm.avi", "movie.wav", media::MediaKind::Movie},
      {"movie_mpeg1.mpg", "movie.bmp", media::MediaKind::Movie},
      {"movie_mpeg2_ps.mpg", "movie.mpeg", media::MediaKind::Movie},
  };
  for (const Disguise& d : disguises) {
    SCOPED_TRACE(std::string(d.source) + " as " + d.name);
    fs::copy_file(media_test::MediaDir() / d.source, folder.Path() / d.name, fs::copy_options::overwrite_existing);
    EXPECT_EQ(media::ProbeFile(QString::fromStdString(folder.File(d.name))).kind, d.kind);
  }
  // Through the panel too, with the picture's pixels right.
  Resize(QSize(64, 48));
  panel_->SetViewStyle(cwmViewAdjust);
  panel_->SetFileName(QString::fromStdString(folder.File("picture.wav")));
  EXPECT_EQ(panel_->MediaType(), 1);
  EXPECT_TRUE(media_test::Near(Shot().pixel(16, 12), Qt::red, 4));
  panel_->SetFileName(QString::fromStdString(folder.File("sound.jpg")));
  EXPECT_EQ(panel_->MediaType(), 2);
}

TEST_F(MediaImageTest, FileNameReadsBackAsWrittenAndFailuresKeepThePanel) {
  Resize(QSize(64, 48));
  const QDir previous = QDir::current();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(media_test::MediaDir().string())));
  EXPECT_EQ(panel_->MediaType(), 0);
  EXPECT_TRUE(panel_->FileName().isEmpty());

  // A bare name opens in the current directory and reads back unchanged.
  panel_->SetFileName("image_bmp_24bit.bmp");
  EXPECT_EQ(panel_->FileName(), QString("image_bmp_24bit.bmp"));
  EXPECT_EQ(panel_->MediaType(), 1);

  // A failed write throws, and the panel keeps its name, kind and picture.
  try {
    panel_->SetFileName("no such file.png");
    ADD_FAILURE() << "a missing file loaded";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("no such file.png"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(panel_->FileName(), QString("image_bmp_24bit.bmp"));
  EXPECT_EQ(panel_->MediaType(), 1);
  EXPECT_TRUE(media_test::Near(Shot().pixel(16, 12), Qt::red, 4));

  // The empty text leaves the background alone.
  panel_->SetFileName("");
  EXPECT_EQ(panel_->MediaType(), 0);
  EXPECT_TRUE(panel_->FileName().isEmpty());
  const QImage empty = Shot();
  for (QPoint p : {QPoint(0, 0), QPoint(16, 12), QPoint(48, 36), QPoint(63, 47)}) {
    EXPECT_TRUE(media_test::Near(empty.pixel(p), kBackRgb, 0));
  }
  // BackColor repaints at once.
  panel_->SetBackColor(clBlue);
  EXPECT_TRUE(media_test::Near(Shot().pixel(30, 30), Qt::blue, 0));
  EXPECT_EQ(panel_->BackColor(), clBlue);
  QDir::setCurrent(previous.path());
}

TEST_F(MediaImageTest, SettingsReadBackAndBorderStyleDrawsAThinBorder) {
  Resize(QSize(64, 48));
  panel_->SetAutoPlay(false);
  panel_->SetControlBar(true);
  panel_->SetPlayCount(1);
  panel_->SetAppearance(0);
  panel_->SetStatusBar(true);
  panel_->SetScrollBar(true);
  panel_->SetTrackBar(false);
  panel_->SetEffect(71);
  EXPECT_FALSE(panel_->AutoPlay());
  EXPECT_TRUE(panel_->ControlBar());
  EXPECT_EQ(panel_->PlayCount(), 1);
  EXPECT_TRUE(panel_->StatusBar());
  EXPECT_TRUE(panel_->ScrollBar());
  EXPECT_FALSE(panel_->TrackBar());
  EXPECT_EQ(panel_->Effect(), 71);
  panel_->SetEffect(cwmEffectNone);

  panel_->SetFileName(Fixture("image_bmp_24bit.bmp"));
  EXPECT_TRUE(media_test::Near(Shot().pixel(0, 0), Qt::red, 4));
  panel_->SetBorderStyle(1);
  EXPECT_EQ(panel_->BorderStyle(), 1);
  const QImage bordered = Shot();
  EXPECT_FALSE(media_test::Near(bordered.pixel(0, 0), Qt::red, 40));
  EXPECT_TRUE(media_test::Near(bordered.pixel(16, 12), Qt::red, 4));
}

// A 1200 x 900 picture in four quadrants, saved by Qt.
QString MakeLargePicture(const fixtures::ScratchFolder& folder, const char* name, const char* format) {
  QImage image(1200, 900, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(0, 0, 600, 450, Qt::red);
  painter.fillRect(600, 0, 600, 450, Qt::green);
  painter.fillRect(0, 450, 600, 450, Qt::blue);
  painter.fillRect(600, 450, 600, 450, Qt::white);
  painter.end();
  const QString path = QString::fromStdString(folder.File(name));
  EXPECT_TRUE(image.save(path, format, 90));
  return path;
}

TEST_F(MediaImageTest, ThePanelHoldsNoMorePixelsThanItShows) {
  fixtures::ScratchFolder folder("media_image_test");
  for (const char* format : {"JPG", "PNG"}) {
    SCOPED_TRACE(format);
    const QString path = MakeLargePicture(folder, format == std::string("JPG") ? "large.jpg" : "large.png", format);
    auto* view = panel_->View();
    panel_->SetViewStyle(cwmViewAdjust);
    Resize(QSize(162, 137));
    panel_->SetFileName(path);
    EXPECT_EQ(view->HeldPictureSize(), QSize(162, 122));

    // Growing needs more pixels: decoded again, at the new size, by the
    // re-fit the resize queues (never in paint).
    Resize(QSize(648, 547));
    EXPECT_EQ(view->HeldPictureSize(), QSize(162, 122));
    QCoreApplication::processEvents();
    QImage shot = Shot();
    EXPECT_EQ(view->HeldPictureSize(), QSize(648, 486));
    EXPECT_TRUE(media_test::Near(shot.pixel(162, 150), Qt::red, 30));
    EXPECT_TRUE(media_test::Near(shot.pixel(486, 400), Qt::white, 30));

    // Shrinking keeps only what is shown.
    Resize(QSize(100, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(view->HeldPictureSize(), QSize(100, 75));

    // At its own size only the window the panel shows is kept: the centre,
    // where the four quadrants meet.
    panel_->SetViewStyle(cwmViewNormal);
    Resize(QSize(120, 90));
    QCoreApplication::processEvents();
    shot = Shot();
    EXPECT_EQ(view->HeldPictureSize(), QSize(120, 90));
    EXPECT_TRUE(media_test::Near(shot.pixel(30, 22), Qt::red, 30));
    EXPECT_TRUE(media_test::Near(shot.pixel(90, 22), Qt::green, 30));
    EXPECT_TRUE(media_test::Near(shot.pixel(30, 67), Qt::blue, 30));
    EXPECT_TRUE(media_test::Near(shot.pixel(90, 67), Qt::white, 30));
  }
}

TEST(JpegReduction, TheDecodedSizeIsTheSmallestNotBelowTheTarget) {
  struct Case {
    QSize native, target;
    int lowres;
  };
  const Case cases[] = {
      {{4000, 3000}, {162, 122}, 3},   // 500 x 375
      {{4000, 3000}, {1440, 1080}, 1}, // 2000 x 1500; 1/4 would be 1000 x 750
      {{4000, 3000}, {4000, 3000}, 0},
      {{800, 600}, {100, 75}, 3},      // exactly 1/8
      {{800, 600}, {101, 75}, 2},      // 1/8 would be one column short
      {{801, 601}, {101, 76}, 3},      // 1/8 rounds up to 101 x 76
      {{64, 48}, {200, 150}, 0},       // never above the picture's own size
  };
  for (const Case& c : cases) {
    EXPECT_EQ(media::ChooseJpegLowres(c.native, c.target), c.lowres)
        << c.native.width() << "x" << c.native.height() << " for " << c.target.width() << "x" << c.target.height();
  }
}

TEST_F(MediaImageTest, APressReportsItsButtonInShiftAndADoubleClickFollowsItsPresses) {
  Resize(QSize(64, 48));
  panel_->SetFileName(Fixture("image_bmp_24bit.bmp"));
  std::vector<std::string> events;
  panel_->OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int, int) {
    EXPECT_EQ(sender, panel_.get());
    std::string e = button == mbRight ? "down-right" : button == mbMiddle ? "down-middle" : "down-left";
    if (shift.Contains(ssRight)) e += "+ssRight";
    if (shift.Contains(ssLeft)) e += "+ssLeft";
    if (shift.Contains(ssCtrl)) e += "+ssCtrl";
    if (shift.Contains(ssDouble)) e += "+ssDouble";
    events.push_back(e);
  };
  panel_->OnDblClick = [&](TObject* sender) {
    EXPECT_EQ(sender, panel_.get());
    events.push_back("dblclick");
  };
  QTest::mousePress(panel_->Widget(), Qt::RightButton, Qt::ControlModifier, QPoint(10, 10));
  QTest::mouseRelease(panel_->Widget(), Qt::RightButton, Qt::ControlModifier, QPoint(10, 10));
  ASSERT_EQ(events, std::vector<std::string>{"down-right+ssRight+ssCtrl"});
  events.clear();
  QTest::mouseDClick(panel_->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  // The press (or presses) of the double-click come first, on this panel.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.back(), "dblclick");
  EXPECT_EQ(events[events.size() - 2].rfind("down-left+ssLeft", 0), 0u) << events[events.size() - 2];
}

TEST_F(MediaImageTest, AMovieShowsItsFirstFrameAndItsControlBar) {
  Resize(QSize(200, 174));  // 150 for the picture, 24 for the bar
  panel_->SetViewStyle(cwmViewAdjust);
  panel_->SetAutoPlay(false);
  panel_->SetControlBar(true);
  panel_->SetFileName(Fixture("movie_mpeg1.mpg"));
  EXPECT_EQ(panel_->MediaType(), 3);
  auto* bar = panel_->View()->Bar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->geometry().bottom(), 173);
  const QImage shot = Shot();
  shot.save(media_test::OutputFile("panel_movie_control_bar.png"));
  // The movie is 160 x 120 in three bands: fitted to 200 x 150 above the bar.
  EXPECT_TRUE(media_test::Near(shot.pixel(100, 20), Qt::red, 60)) << media_test::Describe(shot.pixel(100, 20));
  EXPECT_TRUE(media_test::Near(shot.pixel(100, 130), Qt::blue, 60)) << media_test::Describe(shot.pixel(100, 130));

  // The bar's play button starts it; the position advances.
  media::TimedPlayback* playback = panel_->View()->Playback();
  ASSERT_NE(playback, nullptr);
  EXPECT_FALSE(playback->Playing());
  bar->PlayButton()->click();
  EXPECT_TRUE(fixtures::PumpUntil([&] { return playback->PositionSeconds() > 0.2; }));
  bar->PauseButton()->click();
  EXPECT_FALSE(playback->Playing());

  // Without the bar, and for a picture, no bar shows.
  panel_->SetControlBar(false);
  EXPECT_FALSE(bar->isVisible());
  panel_->SetControlBar(true);
  panel_->SetFileName(Fixture("image_bmp_24bit.bmp"));
  EXPECT_FALSE(bar->isVisible());
}

// A movie's frames come at the size of the content area, inside the border
// and above the bar, so that they are shown as decoded rather than scaled a
// second time; the border's width counts like a change of size.
TEST_F(MediaImageTest, MovieFramesComeAtTheSizeOfTheAreaInsideTheBorderAndAboveTheBar) {
  const auto fitsAndFills = [](QSize frame, QSize area) {
    return frame.width() <= area.width() && frame.height() <= area.height() &&
           (frame.width() == area.width() || frame.height() == area.height());
  };
  Resize(QSize(100, 80));  // smaller than the movie's 160 x 120
  panel_->SetViewStyle(cwmViewAdjust);
  panel_->SetAutoPlay(false);
  panel_->SetBorderStyle(1);
  panel_->SetFileName(Fixture("movie_mpeg1.mpg"));
  media::TimedPlayback* playback = panel_->View()->Playback();
  ASSERT_NE(playback, nullptr);
  const auto frameSize = [&] { return playback->CurrentFrame().size(); };
  EXPECT_TRUE(fitsAndFills(frameSize(), QSize(98, 78))) << frameSize().width() << "x" << frameSize().height();
  const QImage shot = Shot();
  EXPECT_TRUE(media_test::Near(shot.pixel(1, 10), Qt::red, 60)) << media_test::Describe(shot.pixel(1, 10));
  EXPECT_TRUE(media_test::Near(shot.pixel(98, 10), Qt::red, 60)) << media_test::Describe(shot.pixel(98, 10));

  auto* bar = panel_->View()->Bar();
  panel_->SetControlBar(true);
  EXPECT_EQ(bar->geometry(), QRect(1, 55, 98, 24));
  EXPECT_TRUE(fixtures::PumpUntil([&] { return fitsAndFills(frameSize(), QSize(98, 54)); }, 5.0))
      << frameSize().width() << "x" << frameSize().height();

  panel_->SetBorderStyle(0);
  EXPECT_EQ(bar->geometry(), QRect(0, 56, 100, 24));
  EXPECT_TRUE(fixtures::PumpUntil([&] { return fitsAndFills(frameSize(), QSize(100, 56)); }, 5.0))
      << frameSize().width() << "x" << frameSize().height();

  panel_->SetBorderStyle(1);
  EXPECT_EQ(bar->geometry(), QRect(1, 55, 98, 24));
  EXPECT_TRUE(fixtures::PumpUntil([&] { return fitsAndFills(frameSize(), QSize(98, 54)); }, 5.0))
      << frameSize().width() << "x" << frameSize().height();
}

TEST_F(MediaImageTest, SoundsShowTheirNameAndPlayByThemselvesWithAutoPlay) {
  Resize(QSize(200, 150));
  panel_->SetAutoPlay(true);
  panel_->SetFileName(Fixture("sound_s16.wav"));
  EXPECT_EQ(panel_->MediaType(), 2);
  media::TimedPlayback* playback = panel_->View()->Playback();
  ASSERT_NE(playback, nullptr);
  EXPECT_TRUE(fixtures::PumpUntil([&] { return playback->PositionSeconds() > 0.1; }));
  const QImage shot = Shot();
  shot.save(media_test::OutputFile("panel_sound.png"));
  int ink = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) ink += !media_test::Near(shot.pixel(x, y), kBackRgb, 0);
  EXPECT_GT(ink, 100);  // the note and the name are drawn
  panel_->SetFileName("");
  EXPECT_EQ(panel_->View()->Playback(), nullptr);
}

}  // namespace
