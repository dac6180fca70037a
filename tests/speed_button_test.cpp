// Speed buttons and styled speed buttons on a real form: the group and
// toggle rules as a click changes them (seen from inside OnClick), buttons
// set from the program, disabled buttons, the accelerator, and what the
// faces and captions put on the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Exception.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/SpeedButton.h"
#include "tests/support/ControlTesting.h"
#include "tests/support/ProgramBoot.h"

namespace {

// Puts buttons on a shown form, works them by simulated mouse and keys or from the program, and
// compares down states, handler calls and grabbed pixels with what is expected. SpeedButtonTest
// holds the form and the group, click and caption rules; ShineSpeedButtonTest builds on it for
// coloured faces, bevels and fonts. Errors thrown in handlers gather in a shared list that is
// emptied in SetUp and must be empty again in TearDown, so a test that provokes one has to clear
// it. Pixel tests give each part a colour of its own and then look for that colour in the picture.
QPoint Centre(const TControl* c) { return QPoint(c->Width() / 2, c->Height() / 2); }

using fixtures::InkBox;
using fixtures::IsInk;
using fixtures::Make;
using testing_support::Click;

// The longest unbroken horizontal run of ink pixels.
int LongestInkRun(const QImage& image, QRgb ink) {
  int best = 0;
  for (int y = 0; y < image.height(); ++y) {
    // Starts again on each row, so runs do not join across the picture's edge. A row of ink, ink,
    // gap, ink counts 1, 2, 0, 1 and gives 2. An underline fills one long run, while the strokes
    // of letters are broken by gaps.
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
      run = IsInk(image.pixel(x, y), ink) ? run + 1 : 0;
      best = std::max(best, run);
    }
  }
  return best;
}

class SpeedButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = fixtures::ShownForm(480, 160);
    // A fatal failure in SetUp skips the test body, which would otherwise use a null form.
    ASSERT_TRUE(form_);
    // Leaves out errors reported before this test, which TearDown would count against it.
    fixtures::ReportedErrors().clear();
  }
  void TearDown() override { EXPECT_TRUE(fixtures::ReportedErrors().empty()); }

  // A panel is the parent of its buttons and so the limit of their group. It has no outer bevel
  // and is black, which keeps its own drawing away from the colours searched for.
  TPanel* NewPanel(int left, int top, int width, int height) {
    auto* panel = Make<TPanel>(*form_, form_.get(), left, top, width, height);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clBlack);
    return panel;
  }

  std::unique_ptr<TForm> form_;
};

TEST_F(SpeedButtonTest, AClickAppliesTheGroupRuleBeforeOnClickRuns) {
  const struct {
    const char* name;
    int groupIndex;
    bool allowAllUp;
    bool startDown;
    // The state expected both inside OnClick and after the click, since the group rule is applied
    // first.
    bool downAfterClick;
  } cases[] = {
      {"grouped, up: goes down", 1, false, false, true},
      {"grouped, down, no AllowAllUp: stays down", 1, false, true, true},
      {"toggle, up: goes down", -3, true, false, true},
      {"toggle, down: goes up", -3, true, true, false},
      {"ungrouped: never stays down", 0, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPanel* panel = NewPanel(0, 0, 200, 20);
    TPanel* otherPanel = NewPanel(0, 30, 200, 20);
    auto* button = Make<TSpeedButton>(*form_, panel, 0, 0, 44, 18);
    auto* peer = Make<TSpeedButton>(*form_, panel, 44, 0, 44, 18);
    // Same group index but another parent, to show that the parent is part of what makes a group.
    auto* stranger = Make<TSpeedButton>(*form_, otherPanel, 0, 0, 44, 18);
    for (TSpeedButton* b : {button, peer, stranger}) {
      b->SetGroupIndex(c.groupIndex);
      b->SetAllowAllUp(c.allowAllUp);
    }
    // Only one button of a group can be down, so peer starts down just where button starts up.
    // Ungrouped buttons do not stay down at all.
    const bool peerStartsDown = c.groupIndex != 0 && !c.startDown;
    if (peerStartsDown) peer->SetDown(true);
    button->SetDown(c.startDown);
    stranger->SetDown(true);
    int clicks = 0;
    // Starts as the opposite of what is expected, so the check fails if the handler does not set
    // it.
    bool downSeen = !c.downAfterClick, peerSeen = false;
    button->OnClick = [&](TObject* sender) {
      EXPECT_EQ(sender, button);
      ++clicks;
      downSeen = button->Down();
      peerSeen = peer->Down();
    };
    Click(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downSeen, c.downAfterClick);
    EXPECT_EQ(button->Down(), c.downAfterClick);
    // In the first row peer starts down, the click takes button down and peer comes up, so this is
    // false. In the second row button is down already and peer was up from the start, which gives
    // false as well.
    const bool peerDown = peerStartsDown && !(c.downAfterClick && c.groupIndex != 0);
    EXPECT_EQ(peerSeen, peerDown);
    EXPECT_EQ(peer->Down(), peerDown);
    // A button of the same group index under another parent is another group.
    EXPECT_EQ(stranger->Down(), c.groupIndex != 0);
    // The next case builds its buttons in the same place, so the old ones must be gone or they
    // could take the click.
    delete panel;
    delete otherPanel;
  }
}

TEST_F(SpeedButtonTest, SetDownRunsNoHandlerAndRaisesTheRestOfTheGroup) {
  TPanel* panel = NewPanel(0, 0, 240, 20);
  TSpeedButton* layout[3];
  int handlerRuns = 0;
  for (int i = 0; i < 3; ++i) {
    layout[i] = Make<TSpeedButton>(*form_, panel, 44 * i, 0, 44, 18);
    layout[i]->SetGroupIndex(1);
    layout[i]->OnClick = [&](TObject*) { ++handlerRuns; };
  }
  auto* toggle = Make<TSpeedButton>(*form_, panel, 140, 0, 44, 18);
  // With a group index that no other button here has and AllowAllUp set, the button is a group of
  // one that can go up again: a toggle.
  toggle->SetGroupIndex(-1);
  toggle->SetAllowAllUp(true);
  toggle->OnClick = [&](TObject*) { ++handlerRuns; };
  // Keeps the group index it was made with, to show what SetDown does to a button outside any
  // group.
  auto* plain = Make<TSpeedButton>(*form_, panel, 190, 0, 44, 18);

  layout[0]->SetDown(true);
  // Raises layout[0], because both have group index 1 under the same panel.
  layout[2]->SetDown(true);
  EXPECT_FALSE(layout[0]->Down());
  EXPECT_FALSE(layout[1]->Down());
  EXPECT_TRUE(layout[2]->Down());
  // As in the class library, the down button of a group without AllowAllUp stays down.
  layout[2]->SetDown(false);
  EXPECT_TRUE(layout[2]->Down());
  toggle->SetDown(true);
  EXPECT_TRUE(toggle->Down());
  // The toggle shares the panel but not the group index, so taking it down leaves the layout group
  // alone.
  EXPECT_TRUE(layout[2]->Down());
  toggle->SetDown(false);
  EXPECT_FALSE(toggle->Down());
  plain->SetDown(true);
  EXPECT_FALSE(plain->Down());
  // Five of the calls above went to buttons with a handler, and none of them ran it. Code can
  // therefore set the state without setting off the action.
  EXPECT_EQ(handlerRuns, 0);
}

TEST_F(SpeedButtonTest, OnlyAPressAndReleaseInsideAnEnabledButtonClicks) {
  TPanel* panel = NewPanel(0, 0, 200, 40);
  auto* button = Make<TSpeedButton>(*form_, panel, 10, 10, 60, 18);
  // Made a toggle, so an unwanted click shows in Down() as well as in the count.
  button->SetGroupIndex(-2);
  button->SetAllowAllUp(true);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };

  button->SetEnabled(false);
  Click(button);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->Down());

  button->SetEnabled(true);
  // Released outside: no click and no change.
  QTest::mousePress(button->Widget(), Qt::LeftButton, {}, Centre(button));
  // At x = 80 on a button 60 wide, so the release lies 20 pixels past its right edge.
  QTest::mouseRelease(button->Widget(), Qt::LeftButton, {}, QPoint(button->Width() + 20, 5));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->Down());
  // The right button does not click either.
  QTest::mouseClick(button->Widget(), Qt::RightButton, {}, Centre(button));
  EXPECT_EQ(clicks, 0);

  Click(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button->Down());
  // A quick second click is a click of its own, as on the original platform.
  // (Through the window, so that Qt itself turns the second press into a double click.)
  const QPoint inWindow = button->Widget()->mapTo(form_->Widget(), Centre(button));
  QTest::mouseDClick(form_->Widget()->windowHandle(), Qt::LeftButton, {}, inWindow);
  // The double click brings two full clicks on top of the first one, and both must reach the
  // handler.
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(button->Down());  // down, up, down
}

TEST_F(SpeedButtonTest, AltAndTheAcceleratorKeyClickTheButton) {
  TPanel* panel = NewPanel(0, 0, 200, 40);
  auto* close = Make<TSpeedButton>(*form_, panel, 10, 10, 77, 16);
  // The single & marks X as the accelerator.
  close->SetCaption("CLOSE (&X)");
  auto* other = Make<TSpeedButton>(*form_, panel, 100, 10, 77, 16);
  // A doubled & stands for the character itself, so this caption has no accelerator and Alt+B must
  // do nothing.
  other->SetCaption("A && B");
  int closeClicks = 0, otherClicks = 0;
  close->OnClick = [&](TObject*) { ++closeClicks; };
  other->OnClick = [&](TObject*) { ++otherClicks; };
  form_->Widget()->activateWindow();
  // Shortcuts work only in the active window, so keys sent earlier would be lost and the count
  // would stay at 0.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));

  QTest::keyClick(form_->Widget(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(closeClicks, 1);
  QTest::keyClick(form_->Widget(), Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(otherClicks, 0);
  close->SetEnabled(false);
  QTest::keyClick(form_->Widget(), Qt::Key_X, Qt::AltModifier);
  // Still 1: a disabled button ignores its accelerator, just as it ignores the mouse.
  EXPECT_EQ(closeClicks, 1);
}

TEST_F(SpeedButtonTest, TheCaptionIsDrawnInTheFontsColourAndStyle) {
  constexpr TColor kInk = clRed;
  const QRgb ink = fixtures::PixelOf(kInk);
  TPanel* panel = NewPanel(0, 0, 480, 30);
  auto* button = Make<TSpeedButton>(*form_, panel, 0, 0, 210, 18);
  button->SetFlat(true);
  button->Font().SetColor(kInk);
  button->Font().SetSize(12);

  const struct {
    const char* name;
    std::string caption;
    TFontStyles style;
    bool underlined;
  } cases[] = {
      {"plain", "XXXX", {}, false},
      {"underlined", "XXXX", {fsUnderline}, true},
      {"accelerator", "&XXXX", {}, false},
  };
  // Measured once before the styles change, as underlining does not alter the advance of the
  // letters.
  const QFontMetrics fm(button->Font().ToQFont());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    button->SetCaption(c.caption);
    button->Font().SetStyle(c.style);
    const QImage image = fixtures::Grab(*button);
    // right() is the last column with ink, so the room on that side is the width less 1 less
    // right(). In a button 210 wide, ink from 80 to 129 leaves 80 on either side.
    const QRect box = InkBox(image, ink);
    ASSERT_FALSE(box.isEmpty());
    // Centred: as much room on either side.
    EXPECT_NEAR(box.left(), button->Width() - 1 - box.right(), 3);
    // The length of the run tells the three cases apart: four letters wide when underlined, one
    // letter wide under an accelerator, and less than one letter when only strokes are drawn. The
    // 2 pixels allow for a line slightly shorter than the advance.
    const int run = LongestInkRun(image, ink);
    if (c.underlined) EXPECT_GE(run, fm.horizontalAdvance("XXXX") - 2);
    else if (c.caption[0] == '&') EXPECT_GE(run, fm.horizontalAdvance("X") - 2);  // under the first X only
    else EXPECT_LT(run, fm.horizontalAdvance("X") - 2);
  }

  // Trailing blanks count in the width: the centred caption moves left.
  button->Font().SetStyle({});
  // The two characters and 41 blanks are centred as one text, so the visible part moves to its
  // left end.
  button->SetCaption("終了" + std::string(41, ' '));
  const QRect left = InkBox(fixtures::Grab(*button), ink);
  ASSERT_FALSE(left.isEmpty());
  // 210 / 4 is 52 in whole pixels, so the ink must end within the first quarter.
  EXPECT_LT(left.right(), button->Width() / 4);

  // Disabled: grey, none of the font's colour.
  button->SetCaption("XXXX");
  button->SetEnabled(false);
  const QImage disabled = fixtures::Grab(*button);
  EXPECT_TRUE(InkBox(disabled, ink).isEmpty());
  EXPECT_FALSE(InkBox(disabled, fixtures::PixelOf(clGrayText)).isEmpty());
}

// ------------------------------------------------------ TShineSpeedButton

class ShineSpeedButtonTest : public SpeedButtonTest {
 protected:
  // A TColor holds blue, green and red from the high byte down, so the lowest byte is the red
  // part.
  static constexpr TColor kRest = 0x0000C0;     // red face
  static constexpr TColor kPressed = 0x00C000;  // green face

  // Without gradation and without a caption the whole face has one colour, so a single pixel in
  // the middle is enough to tell rest from pressed.
  TShineSpeedButton* FlatFaced(TWinControl* parent, int left) {
    auto* b = Make<TShineSpeedButton>(*form_, parent, left, 0, 60, 20);
    TShineColors rest;
    rest.Color = kRest;
    rest.Gradation = false;
    TShineColors pressed;
    pressed.Color = kPressed;
    pressed.Gradation = false;
    b->SetColors(rest);
    b->SetPressedColors(pressed);
    return b;
  }
  // Takes a new picture on each call, so inside a handler it shows the face as it is at that
  // moment.
  static QRgb FacePixel(const TControl& c) { return fixtures::Grab(c).pixel(c.Width() / 2, c.Height() / 2); }
};

TEST_F(ShineSpeedButtonTest, TheFaceShowsPressedWhileDownAndWhileTheHookedHandlerRuns) {
  TPanel* panel = NewPanel(0, 0, 300, 24);
  auto* hooked = FlatFaced(panel, 0);
  // With the hook, a button that does not stay down still shows its pressed face while OnClick
  // runs.
  hooked->SetClickDownHook(true);
  auto* unhooked = FlatFaced(panel, 70);
  auto* toggle = FlatFaced(panel, 140);
  toggle->SetGroupIndex(-1);
  toggle->SetAllowAllUp(true);

  // Zero matches neither face colour, so a handler that did not run fails the comparison.
  QRgb seenHooked = 0, seenUnhooked = 0, seenToggle = 0;
  hooked->OnClick = [&](TObject*) { seenHooked = FacePixel(*hooked); };
  unhooked->OnClick = [&](TObject*) { seenUnhooked = FacePixel(*unhooked); };
  toggle->OnClick = [&](TObject*) { seenToggle = FacePixel(*toggle); };

  EXPECT_EQ(FacePixel(*hooked), fixtures::PixelOf(kRest));
  Click(hooked);
  EXPECT_EQ(seenHooked, fixtures::PixelOf(kPressed));
  // The pressed face lasts only as long as the handler; the button belongs to no group and is at
  // rest again.
  EXPECT_EQ(FacePixel(*hooked), fixtures::PixelOf(kRest));

  Click(unhooked);
  // Without the hook the handler already sees the face at rest.
  EXPECT_EQ(seenUnhooked, fixtures::PixelOf(kRest));

  Click(toggle);  // goes down before its handler runs
  EXPECT_EQ(seenToggle, fixtures::PixelOf(kPressed));
  EXPECT_EQ(FacePixel(*toggle), fixtures::PixelOf(kPressed));
  toggle->SetDown(false);
  EXPECT_EQ(FacePixel(*toggle), fixtures::PixelOf(kRest));

  // A handler that fails leaves the hooked button at rest.
  hooked->OnClick = [](TObject*) { throw Exception("refused"); };
  Click(hooked);
  // The exception does not reach the test; it is collected as one reported error.
  ASSERT_EQ(fixtures::ReportedErrors().size(), 1u);
  // Expected here, and TearDown fails if it is still in the list.
  fixtures::ReportedErrors().clear();
  EXPECT_EQ(FacePixel(*hooked), fixtures::PixelOf(kRest));
}

TEST_F(ShineSpeedButtonTest, TheFaceFollowsTheColourSettings) {
  TPanel* panel = NewPanel(0, 0, 400, 40);
  // In TColor order 0xFF0000 is blue and 0x0000FF is red, so the gradient runs from blue to red.
  const QRgb from = fixtures::PixelOf(0xFF0000), to = fixtures::PixelOf(0x0000FF);
  const struct {
    const char* name;
    bool gradation, vertical;
    TFrameType frame;
    // Pixels inside the bevel: near the start and near the end of the gradient.
    QPoint start, end;
    // A flat face has the start colour at both points; a gradient must reach the second colour at
    // the far end.
    QRgb startColour, endColour;
  } cases[] = {
      {"flat face", false, false, ftNormalFrame, {2, 10}, {57, 10}, from, from},
      {"left to right", true, false, ftNormalFrame, {1, 10}, {58, 10}, from, to},
      {"top to bottom", true, true, ftNormalFrame, {30, 1}, {30, 18}, from, to},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* b = Make<TShineSpeedButton>(*form_, panel, 0, 0, 60, 20);
    TShineColors colors;
    colors.Color = 0xFF0000;
    colors.GradColor = 0x0000FF;
    colors.Gradation = c.gradation;
    colors.GradVertical = c.vertical;
    // White and black occur nowhere in the blue and red face, so an edge pixel can only match if
    // the bevel was drawn there.
    colors.Highlight = clWhite;
    colors.Shadow = clBlack;
    b->SetColors(colors);
    b->SetFrameType(c.frame);
    const QImage image = fixtures::Grab(*b);
    EXPECT_TRUE(IsInk(image.pixel(c.start), c.startColour));
    EXPECT_TRUE(IsInk(image.pixel(c.end), c.endColour));
    // The bevel: light on the top and left edges, dark on the bottom and right.
    EXPECT_EQ(image.pixel(0, 10), fixtures::PixelOf(clWhite));
    EXPECT_EQ(image.pixel(30, 0), fixtures::PixelOf(clWhite));
    // The button is 60 by 20, so its last column is 59 and its last row 19. The face points above
    // stay between 1 and 58 across and 1 and 18 down, clear of the one-pixel bevel.
    EXPECT_EQ(image.pixel(59, 10), fixtures::PixelOf(clBlack));
    EXPECT_EQ(image.pixel(30, 19), fixtures::PixelOf(clBlack));
    // The next case puts its button in the same place on the panel.
    delete b;
  }
  // The enclosing frame lies around the bevel.
  auto* enclosed = Make<TShineSpeedButton>(*form_, panel, 0, 0, 60, 20);
  TShineColors colors;
  colors.Highlight = clWhite;
  enclosed->SetColors(colors);
  enclosed->SetFrameType(ftEnclosedFrame);
  const QImage image = fixtures::Grab(*enclosed);
  // The frame takes the outermost pixel and is equally dark on the left and the top, where the
  // normal frame shows the highlight.
  EXPECT_EQ(qGray(image.pixel(0, 10)), qGray(image.pixel(30, 0)));
  EXPECT_LT(qGray(image.pixel(0, 10)), 64);
  // The highlight has moved one pixel inwards, from column 0 to column 1.
  EXPECT_EQ(image.pixel(1, 10), fixtures::PixelOf(clWhite));
}

TEST_F(ShineSpeedButtonTest, TheCaptionTakesTheActiveFontUnderTheMouseAndGreysWhenDisabled) {
  TPanel* panel = NewPanel(0, 0, 300, 40);
  auto* b = Make<TShineSpeedButton>(*form_, panel, 10, 10, 88, 18);
  // Face and bevel are all black, so white, yellow, blue or red in the picture can only come from
  // the caption and its copies.
  TShineColors dark;
  dark.Color = clBlack;
  dark.Gradation = false;
  dark.Highlight = clBlack;
  dark.Shadow = clBlack;
  b->SetColors(dark);
  b->SetCaption("WWWW");
  b->Font().SetColor(clWhite);
  b->ActiveFont().SetColor(clYellow);
  b->SetFontHighlight(clBlue);
  b->SetFontShadow(clRed);
  const QRgb white = fixtures::PixelOf(clWhite), yellow = fixtures::PixelOf(clYellow);

  const QImage rest = fixtures::Grab(*b);
  // The caption in its normal font, and the reference for where the two copies must lie.
  const QRect text = InkBox(rest, white);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(InkBox(rest, yellow).isEmpty());
  // The copies lie one pixel up-left and down-right of the caption.
  const QRect highlight = InkBox(rest, fixtures::PixelOf(clBlue));
  const QRect shadow = InkBox(rest, fixtures::PixelOf(clRed));
  ASSERT_FALSE(highlight.isEmpty());
  ASSERT_FALSE(shadow.isEmpty());
  // Only the outer corners are compared, because the caption covers much of each copy. With text
  // starting at (20, 5), the highlight starts at (19, 4).
  EXPECT_EQ(highlight.topLeft(), text.topLeft() - QPoint(1, 1));
  EXPECT_EQ(shadow.bottomRight(), text.bottomRight() + QPoint(1, 1));

  QTest::mouseMove(b->Widget(), Centre(b));
  // The move is handled by the event loop, so the picture has to wait until the button knows about
  // the mouse.
  ASSERT_TRUE(QTest::qWaitFor([&] { return b->MouseInControl(); }));
  const QImage hovered = fixtures::Grab(*b);
  EXPECT_FALSE(InkBox(hovered, yellow).isEmpty());
  EXPECT_TRUE(InkBox(hovered, white).isEmpty());

  // The mouse is still over the button, so this also shows that the disabled look wins over the
  // active font.
  b->SetEnabled(false);
  const QImage disabled = fixtures::Grab(*b);
  EXPECT_TRUE(InkBox(disabled, white).isEmpty());
  EXPECT_TRUE(InkBox(disabled, yellow).isEmpty());
  // This class greys its caption with clGray, where the plain speed button uses clGrayText.
  EXPECT_FALSE(InkBox(disabled, fixtures::PixelOf(clGray)).isEmpty());
}

// The program's buttons at rest, down, disabled and under the mouse, saved
// for a look; the four states must all look different.
TEST_F(ShineSpeedButtonTest, ARowOfTheProgramsButtons) {
  TPanel* panel = NewPanel(0, 0, 480, 60);
  const char* captions[] = {"2枚", "2枚", "2枚", "2枚", "Voice"};
  TShineSpeedButton* row[5];
  for (int i = 0; i < 5; ++i) {
    // Starts at 8, 60, 112, 164 and 216; with a width of 44 the first four have gaps of 8 between
    // them.
    auto* b = Make<TShineSpeedButton>(*form_, panel, 8 + 52 * i, 8, i == 4 ? 66 : 44, 18);
    b->SetCaption(captions[i]);
    // The first four form one group in which one button can be down; the last is a toggle on its
    // own.
    b->SetGroupIndex(i == 4 ? -5 : 1);
    b->SetAllowAllUp(i == 4);
    if (i == 4) b->SetFrameType(ftEnclosedFrame);
    // Filled in by position, so a change to the order of the fields in TShineColors would change
    // these colours without an error where the types still fit.
    TShineColors normal{clSilver, 4718592, true, false, 14737632, clGray};
    TShineColors pressed{15987699, 5570560, true, true, clSilver, clGray};
    b->SetColors(normal);
    b->SetPressedColors(pressed);
    b->Font().SetName("ＭＳ Ｐゴシック");
    b->Font().SetSize(12);
    b->Font().SetColor(clWhite);
    // Copied before bold is set, so the two fonts differ in weight alone, and that is what the
    // button under the mouse has to show.
    b->ActiveFont().Assign(b->Font());
    b->ActiveFont().SetStyle({fsBold});
    b->SetFontHighlight(8388672);
    b->SetFontShadow(clBlack);
    row[i] = b;
  }
  row[1]->SetDown(true);
  row[2]->SetEnabled(false);
  row[4]->SetDown(true);
  // There is one mouse, so only row[3] can be hovered; row[0] stays as the button at rest.
  QTest::mouseMove(row[3]->Widget(), Centre(row[3]));
  ASSERT_TRUE(QTest::qWaitFor([&] { return row[3]->MouseInControl(); }));

  // 8 + 208 + 66 + 8 is 290 wide, which takes in all five buttons with a margin of 8 on both
  // sides; 34 is the height of 18 with the same margins.
  const QImage picture = fixtures::Grab(*panel).copy(0, 0, 8 + 52 * 4 + 66 + 8, 34);
  // mkpath also succeeds when the folder is already there, so repeated runs pass.
  ASSERT_TRUE(QDir().mkpath(ORVANTA_TEST_OUTPUT_DIR));
  const QString dir = QStringLiteral(ORVANTA_TEST_OUTPUT_DIR);
  EXPECT_TRUE(picture.save(dir + "/shine_speed_buttons.png"));
  EXPECT_TRUE(picture.scaled(picture.size() * 4).save(dir + "/shine_speed_buttons_x4.png"));

  QImage states[4];
  // The first four share caption, size, fonts and colours, so a difference between their pictures
  // comes from their state. The fifth has its own caption and frame and is left out.
  for (int i = 0; i < 4; ++i) states[i] = fixtures::Grab(*row[i]);
  // Starting j after i compares each of the six pairs once.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(states[i], states[j]) << i << " " << j;
}

}  // namespace
