// Transitions on a FileName write, stepped by the shared clock's manual
// mode: what each effect shows part-way, that unknown codes and 0 switch at
// once, that a load in the middle starts from what was on screen, and that
// the running clock ends every transition of 31 panels by itself.
#include <gtest/gtest.h>

#include <QPainter>
#include <memory>
#include <vector>

#include "platform/media/MultimediaPlay.h"
#include "platform/media/PanelView.h"
#include "platform/media/TransitionClock.h"
#include "tests/media_test_support.h"
#include "tests/support/EventPump.h"
#include "tests/support/ProgramBoot.h"
#include "tests/support/ScratchFolder.h"

namespace {

using media::TransitionClock;

const QSize kPanel(160, 120);
// The same green twice, for Qt and for the panel. A TColor keeps blue in the high byte and red in
// the low one; with only the middle byte set, to 0x80 = 128, both orders read alike.
const QColor kBackRgb(0, 128, 0);
const TColor kBack = 0x008000;
const QColor kPurple(128, 0, 128);  // red and blue half and half

struct Probe {
  double x, y;  // fractions of the panel
  QColor colour;
};

// One transition stopped at a fraction of its run, and the colours expected there. The in-and-out
// fade spends its first half going from the old picture to the background and its second half
// going from there to the new one, so at 0.25 red is half gone: (255, 0, 0) and (0, 128, 0) mix to
// (128, 64, 0).
struct EffectCase {
  const char* name;
  int effect;
  double fraction;
  std::vector<Probe> probes;
};

// Must stay above kEffects: globals in one file are set up in order, and the probes copy these
// colours.
const QColor kRed = Qt::red, kBlue = Qt::blue;

// From an all-red panel to an all-blue one.
const EffectCase kEffects[] = {
    {"crossfade", cwmEffectFadeChange, 0.5, {{0.5, 0.5, kPurple}}},
    {"fade_out_half", cwmEffectFadeInOut, 0.25, {{0.5, 0.5, QColor(128, 64, 0)}}},  // red at half over the background
    {"fade_background", cwmEffectFadeInOut, 0.5, {{0.5, 0.5, kBackRgb}}},
    {"fade_in_half", cwmEffectFadeInOut, 0.75, {{0.5, 0.5, QColor(0, 64, 128)}}},
    {"scroll_in", cwmEffectScrollIn4, 0.5, {{0.5, 0.25, kRed}, {0.5, 0.75, kBlue}}},
    {"scroll_out", cwmEffectScrollOut3, 0.5, {{0.5, 0.25, kBlue}, {0.5, 0.75, kRed}}},
    {"slide_from_right", cwmEffectSlide4, 0.5, {{0.25, 0.5, kRed}, {0.75, 0.5, kBlue}}},
    {"slide_from_left", cwmEffectSlide3, 0.5, {{0.25, 0.5, kBlue}, {0.75, 0.5, kRed}}},
};

class MediaTransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApplication();
    red_ = Solid("red.png", Qt::red);
    blue_ = Solid("blue.png", Qt::blue);
    green_ = Solid("green.png", Qt::green);
    // In manual mode the transitions move only when a test sets the fraction, so a picture taken
    // part-way does not depend on timing.
    TransitionClock::Instance().SetManual(true);
    panel_ = MakePanel();
  }
  void TearDown() override {
    // The panel goes first, so that none of its transitions is left when the shared clock runs by
    // itself again.
    panel_.reset();
    TransitionClock::Instance().SetManual(false);
  }

  QString Solid(const char* name, QColor colour) {
    QImage image(64, 48, QImage::Format_RGB32);  // fits 160 x 120 exactly
    image.fill(colour);
    const QString path = QString::fromStdString(folder_.File(name));
    // PNG is lossless, which lets the tests ask for the exact colour with a tolerance of 0.
    EXPECT_TRUE(image.save(path));
    return path;
  }

  static std::unique_ptr<TGKitMultimediaPlay> MakePanel() {
    auto panel = std::make_unique<TGKitMultimediaPlay>(nullptr);
    panel->SetBackColor(kBack);
    panel->SetViewStyle(cwmViewAdjust);
    panel->SetBounds(0, 0, kPanel.width(), kPanel.height());
    panel->Widget()->resize(kPanel);
    // The panel has to be shown, since a hidden one switches without a transition.
    panel->Widget()->show();
    return panel;
  }

  // Draws the widget as it stands now, with a running transition at the clock's present fraction.
  QImage Shot() const { return panel_->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Turns fractions into a pixel: 0.5 and 0.75 of 160 x 120 are column 80 and row 90. They must
  // stay below 1, as 1.0 lies just outside the image.
  QRgb At(const QImage& shot, double fx, double fy) const {
    return shot.pixel(static_cast<int>(shot.width() * fx), static_cast<int>(shot.height() * fy));
  }

  // Red on screen, then `effect` towards blue.
  void StartRedToBlue(int effect) {
    // The order counts. Red is loaded without an effect so that it is on screen at once, and the
    // effect is set before blue is loaded because the load is what starts the transition.
    panel_->SetEffect(cwmEffectNone);
    panel_->SetFileName(red_);
    panel_->SetEffect(effect);
    panel_->SetFileName(blue_);
  }

  fixtures::ScratchFolder folder_{"media_transition_test"};
  QString red_, blue_, green_;
  std::unique_ptr<TGKitMultimediaPlay> panel_;
};

TEST_F(MediaTransitionTest, EachEffectShowsBothPicturesPartWay) {
  for (const EffectCase& c : kEffects) {
    SCOPED_TRACE(c.name);
    StartRedToBlue(c.effect);
    ASSERT_TRUE(panel_->View()->InTransition());
    EXPECT_TRUE(media_test::Near(At(Shot(), 0.5, 0.5), kRed, 2)) << "at the start the old picture shows";
    TransitionClock::Instance().SetManualFraction(c.fraction);
    const QImage shot = Shot();
    shot.save(media_test::OutputFile(std::string("transition_") + c.name + ".png"));
    for (const Probe& probe : c.probes) {
      EXPECT_TRUE(media_test::Near(At(shot, probe.x, probe.y), probe.colour, 4))
          << "at " << probe.x << "," << probe.y << ": " << media_test::Describe(At(shot, probe.x, probe.y));
    }
    // At 1.0 the transition must end within this call, as no events are pumped before the check.
    TransitionClock::Instance().SetManualFraction(1.0);
    EXPECT_FALSE(panel_->View()->InTransition());
    EXPECT_TRUE(media_test::Near(At(Shot(), 0.5, 0.5), kBlue, 0));
    // The same panel and clock serve the next case, and a transition begins where the clock
    // stands. Left at 1.0, it would not show the old picture at its start.
    TransitionClock::Instance().SetManualFraction(0.0);
  }
}

TEST_F(MediaTransitionTest, TheRandomWipeTurnsBlocksOverOneByOne) {
  StartRedToBlue(cwmEffectRandomWipe1);
  // Block centres of the 16 x 12 grid: 10 x 10 pixels each.
  auto blueBlocks = [&](const QImage& shot) {
    std::vector<bool> blue;
    for (int row = 0; row < 12; ++row)
      for (int column = 0; column < 16; ++column) {
        // Reads the middle of a block: column 3 of row 2 is the pixel (35, 25).
        const QRgb p = shot.pixel(column * 10 + 5, row * 10 + 5);
        // A tolerance of 0 on both colours: a block is either old or new, never a mixture.
        EXPECT_TRUE(media_test::Near(p, kRed, 0) || media_test::Near(p, kBlue, 0)) << media_test::Describe(p);
        blue.push_back(media_test::Near(p, kBlue, 0));
      }
    return blue;
  };
  TransitionClock::Instance().SetManualFraction(0.25);
  const std::vector<bool> quarter = blueBlocks(Shot());
  TransitionClock::Instance().SetManualFraction(0.5);
  const QImage half = Shot();
  half.save(media_test::OutputFile("transition_random_wipe.png"));
  const std::vector<bool> halfway = blueBlocks(half);
  // The grid has 16 x 12 = 192 blocks, so a quarter of the run turns 48 and half of it 96.
  EXPECT_EQ(std::count(quarter.begin(), quarter.end(), true), 48);
  EXPECT_EQ(std::count(halfway.begin(), halfway.end(), true), 96);
  // A block that was blue at a quarter must still be blue at half, so the order of turning stays
  // fixed during one transition.
  for (size_t i = 0; i < quarter.size(); ++i) EXPECT_TRUE(!quarter[i] || halfway[i]) << "block " << i << " turned back";
  // Not a plain sweep: the blue blocks of the first quarter are spread over the rows.
  int rowsTouched = 0;
  // The blocks were stored row by row, so row r takes the 16 entries from r * 16. A plain sweep
  // would put the 48 blocks into just 3 rows; at least 6 are asked for.
  for (int row = 0; row < 12; ++row)
    rowsTouched += std::any_of(quarter.begin() + row * 16, quarter.begin() + row * 16 + 16, [](bool b) { return b; });
  EXPECT_GE(rowsTouched, 6);
}

TEST_F(MediaTransitionTest, NoneAndUnknownCodesShowTheNewPictureAtOnce) {
  for (int effect : {cwmEffectNone, 1, 2, 45, 70, 99, -4}) {
    SCOPED_TRACE(effect);
    StartRedToBlue(effect);
    // The clock is not touched here: the load alone must leave the new picture on show and no
    // transition behind.
    EXPECT_FALSE(panel_->View()->InTransition());
    EXPECT_TRUE(media_test::Near(At(Shot(), 0.5, 0.5), kBlue, 0));
  }
}

TEST_F(MediaTransitionTest, ALoadInTheMiddleStartsFromWhatIsOnScreen) {
  StartRedToBlue(cwmEffectFadeChange);
  TransitionClock::Instance().SetManualFraction(0.5);
  panel_->SetEffect(cwmEffectSlide4);
  panel_->SetFileName(green_);  // the new slide starts where the clock stands: half-way
  const QImage shot = Shot();
  // The slide is half-way, so the left half still shows its old picture. That is the purple
  // mixture on screen when green was loaded, neither plain red nor plain blue.
  EXPECT_TRUE(media_test::Near(At(shot, 0.25, 0.5), kPurple, 4)) << media_test::Describe(At(shot, 0.25, 0.5));
  EXPECT_TRUE(media_test::Near(At(shot, 0.75, 0.5), Qt::green, 4)) << media_test::Describe(At(shot, 0.75, 0.5));
  // Emptying the panel fades to the background alone.
  panel_->SetEffect(cwmEffectFadeChange);
  // An empty name unloads the panel, and this too runs as a transition, which the next line brings
  // to its end.
  panel_->SetFileName("");
  TransitionClock::Instance().SetManualFraction(1.0);
  EXPECT_TRUE(media_test::Near(At(Shot(), 0.5, 0.5), kBackRgb, 0));
  EXPECT_EQ(panel_->MediaType(), 0);
}

TEST_F(MediaTransitionTest, HiddenPanelsSwitchWithoutAnimating) {
  // Hidden before either picture is loaded, so even a known effect must not add anything to the
  // clock.
  panel_->Widget()->hide();
  StartRedToBlue(cwmEffectFadeChange);
  EXPECT_FALSE(panel_->View()->InTransition());
  EXPECT_EQ(TransitionClock::Instance().RunningCount(), 0);
}

TEST_F(MediaTransitionTest, TheSharedClockEndsTheTransitionsOf31PanelsByItself) {
  // Undoes the manual mode from SetUp, since this test is about the timer itself.
  TransitionClock::Instance().SetManual(false);
  std::vector<std::unique_ptr<TGKitMultimediaPlay>> panels;
  for (int i = 0; i < 31; ++i) {
    panels.push_back(MakePanel());
    panels.back()->SetFileName(red_);
  }
  for (auto& panel : panels) {
    panel->SetEffect(cwmEffectRandomWipe1);
    panel->SetFileName(blue_);  // returns at once; the animation runs on the timer
    EXPECT_TRUE(panel->View()->InTransition());
  }
  // No events are pumped between the loads and this line, so the timer had no chance to end any of
  // them. The fixture's own panel has loaded nothing and does not count.
  EXPECT_EQ(TransitionClock::Instance().RunningCount(), 31);
  EXPECT_TRUE(fixtures::PumpUntil([] { return TransitionClock::Instance().RunningCount() == 0; }, 10.0));
  for (auto& panel : panels) {
    EXPECT_FALSE(panel->View()->InTransition());
    // The centre of a 160 x 120 panel, where the new picture must show without any trace of the
    // old one.
    EXPECT_TRUE(media_test::Near(panel->Widget()->grab().toImage().pixel(80, 60), kBlue, 0));
  }
}

}  // namespace
