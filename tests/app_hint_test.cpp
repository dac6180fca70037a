// The application's hints on a real form: when the hint window opens and
// closes as the mouse rests, leaves, presses and moves on; which controls
// show one; the text read as it shows; and the look a TAppHint gives it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/vcl/AppHint.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/HintManager.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/SpeedButton.h"
#include "tests/support/ControlTesting.h"

namespace {

class AppHintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = fixtures::ShownForm(400, 200);
    ASSERT_TRUE(form_);
    saved_[0] = Application->HintPause;
    saved_[1] = Application->HintHidePause;
    saved_[2] = Application->HintShortPause;
    Application->HintPause = 60;
    Application->HintHidePause = 60000;
    Application->HintShortPause = 0;
    panel_ = new TPanel(form_.get());
    panel_->SetParent(form_.get());
    panel_->SetBounds(0, 0, 400, 200);
    panel_->SetBevelOuter(bvNone);
    // Start with the mouse on the bare panel.
    QTest::mouseMove(panel_->Widget(), QPoint(390, 190));
  }
  void TearDown() override {
    vcl::HintManager::Instance().CancelHint();
    form_.reset();
    Application->HintPause = saved_[0];
    Application->HintHidePause = saved_[1];
    Application->HintShortPause = saved_[2];
  }

  TSpeedButton* NewButton(int left, const std::string& hint, bool showHint = true) {
    auto* b = new TSpeedButton(form_.get());
    b->SetParent(panel_);
    b->SetBounds(left, 10, 60, 20);
    b->SetCaption("b");
    b->SetHint(hint);
    b->SetShowHint(showHint);
    return b;
  }

  static THintWindow& Window() { return vcl::HintManager::Instance().Window(); }
  static bool Showing() { return Window().Showing(); }
  static void MoveOnto(TControl* c) { QTest::mouseMove(c->Widget(), QPoint(c->Width() / 2, c->Height() / 2)); }
  // Lets the event loop run for a while (for things that must not happen).
  static void Idle(int ms) { QTest::qWait(ms); }
  static QImage HintPicture() { return Window().Widget()->grab().toImage(); }

  std::unique_ptr<TForm> form_;
  TPanel* panel_ = nullptr;
  int saved_[3] = {};
};

TEST_F(AppHintTest, TheHintOpensAfterThePauseAndClosesAfterTheHidePause) {
  Application->HintPause = 300;
  Application->HintHidePause = 200;
  auto* button = NewButton(10, " 最大化");
  MoveOnto(button);
  EXPECT_FALSE(Showing());
  ASSERT_TRUE(QTest::qWaitFor(Showing, 5000));
  EXPECT_EQ(Window().Text(), " 最大化");
  // Below and right of the cursor.
  const QPoint cursor = button->Widget()->mapToGlobal(QPoint(30, 10));
  const QPoint at = Window().Widget()->geometry().topLeft();
  EXPECT_GT(at.x(), cursor.x());
  EXPECT_GT(at.y(), cursor.y());
  EXPECT_TRUE(Window().Widget()->windowFlags().testFlag(Qt::ToolTip));
  ASSERT_TRUE(QTest::qWaitFor([] { return !Showing(); }, 5000));
  // Resting on: it does not open again until the mouse comes back.
  Idle(500);
  EXPECT_FALSE(Showing());
}

TEST_F(AppHintTest, LeavingOrPressingClosesTheHint) {
  auto* button = NewButton(10, "first");
  auto* bare = NewButton(100, "", false);
  MoveOnto(button);
  ASSERT_TRUE(QTest::qWaitFor(Showing, 5000));
  MoveOnto(bare);
  EXPECT_FALSE(Showing());
  Idle(200);
  EXPECT_FALSE(Showing());

  MoveOnto(button);
  ASSERT_TRUE(QTest::qWaitFor(Showing, 5000));
  QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_FALSE(Showing());
  Idle(200);
  EXPECT_FALSE(Showing());
}

TEST_F(AppHintTest, OnlyControlsThatShowTheirHintOpenOne) {
  const struct {
    const char* name;
    bool showHint;
    bool parentShowHint;  // set after ShowHint
    bool panelShowsHints;
    std::string hint;
    bool opens;
  } cases[] = {
      {"own ShowHint on", true, false, false, " hint", true},
      {"own ShowHint off", false, false, true, " hint", false},
      {"from a parent that shows hints", false, true, true, " hint", true},
      {"from a parent that does not", false, true, false, " hint", false},
      {"empty hint", true, false, false, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    panel_->SetShowHint(c.panelShowsHints);
    auto* button = NewButton(10, c.hint, c.showHint);
    button->SetParentShowHint(c.parentShowHint);
    MoveOnto(button);
    if (c.opens) {
      EXPECT_TRUE(QTest::qWaitFor(Showing, 5000));
    } else {
      Idle(300);
      EXPECT_FALSE(Showing());
    }
    QTest::mouseMove(panel_->Widget(), QPoint(390, 190));
    delete button;
  }
}

TEST_F(AppHintTest, TheHintIsReadWhenItOpens) {
  Application->HintPause = 200;
  auto* button = NewButton(10, " at design time");
  MoveOnto(button);
  button->SetHint(" changed by the program");
  ASSERT_TRUE(QTest::qWaitFor(Showing, 5000));
  EXPECT_EQ(Window().Text(), " changed by the program");
}

TEST_F(AppHintTest, MovingOnWhileAHintShowsWaitsOnlyTheShortPause) {
  auto* first = NewButton(10, "first");
  auto* second = NewButton(70, "second");
  MoveOnto(first);
  ASSERT_TRUE(QTest::qWaitFor(Showing, 5000));
  // A pause far longer than the wait below: only the short pause can open it.
  Application->HintPause = 600000;
  MoveOnto(second);
  ASSERT_TRUE(QTest::qWaitFor([] { return Showing() && Window().Text() == "second"; }, 5000));
  // Away to nothing and back: the long pause again.
  QTest::mouseMove(panel_->Widget(), QPoint(390, 190));
  EXPECT_FALSE(Showing());
  MoveOnto(first);
  Idle(300);
  EXPECT_FALSE(Showing());
}

TEST_F(AppHintTest, AControlThatGoesAwayTakesItsHintWithIt) {
  auto* button = NewButton(10, "going");
  MoveOnto(button);
  ASSERT_TRUE(QTest::qWaitFor(Showing, 5000));
  delete button;
  EXPECT_FALSE(Showing());
  EXPECT_EQ(vcl::HintManager::Instance().HintControl(), nullptr);
  // And one that goes while its hint waits opens nothing.
  auto* waiting = NewButton(10, "waiting");
  Application->HintPause = 200;
  MoveOnto(waiting);
  delete waiting;
  Idle(400);
  EXPECT_FALSE(Showing());
}

TEST_F(AppHintTest, AnAppHintHandsItsTimingsToTheApplication) {
  TAppHint hint(nullptr);
  EXPECT_EQ(Application->HintPause, 500);
  EXPECT_EQ(Application->HintHidePause, 2500);
  EXPECT_EQ(Application->HintShortPause, 50);
  hint.SetHintPause(120);
  hint.SetHintHidePause(900);
  hint.SetHintShortPause(0);
  EXPECT_EQ(Application->HintPause, 120);
  EXPECT_EQ(Application->HintHidePause, 900);
  EXPECT_EQ(Application->HintShortPause, 0);
}

TEST_F(AppHintTest, TheWindowTakesTheLookOfTheLastAppHint) {
  auto* button = NewButton(10, " タイトルメニューに戻る");
  auto showHint = [&] {
    QTest::mouseMove(panel_->Widget(), QPoint(390, 190));
    MoveOnto(button);
    return QTest::qWaitFor(Showing, 5000);
  };

  // Without a style: the plain pale-yellow rectangle with a black outline.
  ASSERT_TRUE(showHint());
  QImage plain = HintPicture();
  EXPECT_EQ(plain.pixel(0, 0), fixtures::PixelOf(clBlack) | 0xFF000000u);
  EXPECT_EQ(plain.pixel(1, plain.height() / 2), fixtures::PixelOf(clInfoBk) | 0xFF000000u);

  auto older = std::make_unique<TAppHint>(nullptr);
  older->SetHintStyle(hsRectangle);
  older->Brush.SetColor(clLime);
  older->Pen.Color = clRed;
  auto program = std::make_unique<TAppHint>(nullptr);
  program->SetHintStyle(hsRoundRect);
  program->SetHintPause(60);
  program->SetHintHidePause(60000);
  program->SetBGColor(clBlack);
  program->Brush.SetColor(2097152);
  program->Pen.Color = clNavy;
  program->Font.SetSize(11);
  program->Font.SetColor(clWhite);
  program->SetShadowVisible(true);
  program->SetShadowColor(5197647);

  ASSERT_TRUE(showHint());
  const QImage round = HintPicture();
  const int w = round.width(), h = round.height();
  const QRgb bg = fixtures::PixelOf(clBlack) | 0xFF000000u;
  // Outside the rounded corners: the background colour.
  EXPECT_EQ(round.pixel(0, 0), bg);
  EXPECT_EQ(round.pixel(w - 1, 0), bg);
  EXPECT_EQ(round.pixel(0, h - 1), bg);
  // Inside: the brush; on the edge: the pen; to the right: the shadow.
  EXPECT_EQ(round.pixel(3, h / 2), fixtures::PixelOf(2097152) | 0xFF000000u);
  EXPECT_EQ(round.pixel(w / 2, 0), fixtures::PixelOf(clNavy) | 0xFF000000u);
  EXPECT_EQ(round.pixel(w - 1, h / 2), fixtures::PixelOf(5197647) | 0xFF000000u);
  ASSERT_TRUE(QDir().mkpath(ORVANTA_TEST_OUTPUT_DIR));
  EXPECT_TRUE(round.scaled(round.size() * 4).save(QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/hint_round_x4.png")));

  // Transparent around the corners when BGColor is clNone.
  program->SetBGColor(clNone);
  ASSERT_TRUE(showHint());
  EXPECT_EQ(qAlpha(HintPicture().pixel(0, 0)), 0);

  // The program's style gone: the one created before it takes over.
  program.reset();
  ASSERT_TRUE(showHint());
  const QImage rect = HintPicture();
  EXPECT_EQ(rect.pixel(0, 0), fixtures::PixelOf(clRed) | 0xFF000000u);
  EXPECT_EQ(rect.pixel(1, rect.height() / 2), fixtures::PixelOf(clLime) | 0xFF000000u);
}

}  // namespace
