// The gradient box: its colour ramp, its bands in the four directions, the
// outline, the caption in its plain, disabled, shadow and 3-D forms, its
// repaint requests and OnPaint, read back from the pixels of a real form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "controls/GradBox.h"
#include "platform/vcl/Form.h"
#include "platform/win/DeviceContext.h"
#include "platform/win/SysColors.h"
#include "platform/win/TextDraw.h"
#include "tests/support/ControlTesting.h"
#include "tests/support/ProgramBoot.h"

namespace {

// The ramp's rounding comes out as described only with a 64-bit significand.
bool ExtendedPrecision() { return std::numeric_limits<long double>::digits == 64; }

// 0x00BBGGRR to Qt's 0xRRGGBB.
QRgb Rgb(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
// The factor 0x010101 copies the level into the red, green and blue bytes, so 100 becomes
// 0x646464. The level has to lie in 0 to 255, as a larger one would carry into the next byte.
QRgb Grey(int level) { return Rgb(static_cast<COLORREF>(level) * 0x010101u); }
// Rgb leaves the top byte zero while a grabbed pixel may carry alpha there, so the mask is what
// lets the two be compared with ==.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The bounding box of the pixels whose colour (alpha aside) `match` holds for.
QRect BoxOf(const QImage& image, const std::function<bool(QRgb)>& match) {
  return fixtures::BoxOf(image, [&match](QRgb p) { return match(p & 0xFFFFFF); });
}
// The match is exact: a pixel at a glyph's edge that blends the colour with its background does
// not count. The result says how far the colour reaches on each side.
QRect BoxOfColour(const QImage& image, QRgb colour) {
  return BoxOf(image, [colour](QRgb p) { return p == colour; });
}

// The rectangles of the box that the caption is drawn in, each in a colour,
// composed in order on a copy of `background` with the text call itself.
struct TextCopy {
  // Pixels by which the whole caption rectangle is moved; negative values go left and up.
  int dx, dy;
  TColor colour;
};
// Builds the picture a caption test expects. Later copies cover earlier ones, so callers list the
// text itself last. The caption, its place and its font are read from the box at the time of the
// call, so the box must still be in the state it was painted in. The background is deep-copied and
// stays as it was.
QImage ComposeCaption(const QImage& background, const TGradBox& box, const std::vector<TextCopy>& copies) {
  QImage image = background.copy();
  QPainter painter(&image);
  win::DeviceContext dc;
  dc.painter = &painter;
  dc.font = box.Font().ToQFont();
  // With a transparent background mode the text call leaves the pixels between the strokes alone,
  // so the copies drawn before still show there.
  dc.backMode = win::TRANSPARENT;
  for (const TextCopy& c : copies) {
    // Both sides move by the same offset, so the width for breaking words is the same for each
    // copy: in a box 140 wide with the caption at 10 it is 130, at offset 0 as at offset -3.
    RECT r{box.CaptionLeft() + c.dx, box.CaptionTop() + c.dy, box.Width() + c.dx, box.Height() + c.dy};
    dc.textColor = static_cast<COLORREF>(c.colour);
    DrawTextA(&dc, box.Caption().c_str(), static_cast<int>(box.Caption().size()), &r, DT_WORDBREAK | DT_EXPANDTABS);
  }
  return image;
}

// Gives each test a fresh, shown form to put boxes on. Tests add boxes through AddBox or
// AddCaptionBox and read them back through Painted, which draws at once, without waiting for the
// event loop. The system colours are shared by the whole process, so the two that a test here
// changes are saved before it and put back after it.
class GradBoxTest : public ::testing::Test {
 protected:
  // Runs once, ahead of the first SetUp: Qt needs its application object before a widget can be
  // made.
  static void SetUpTestSuite() { testing_support::EnsureQtApplication(); }

  void SetUp() override {
    savedBtnFace_ = GetSysColor(COLOR_BTNFACE);
    savedWindow_ = GetSysColor(COLOR_WINDOW);
    form_ = std::make_unique<TForm>(nullptr);
    // Without a border the bounds that are set are the bounds that get painted; PictureOfSomeBoxes
    // counts on this when it sets 420 by 200 and expects an image of that size.
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(0, 0, 640, 480);
    form_->Show();
  }

  // Also runs when an ASSERT has ended a test early, so changed system colours don't leak into the
  // next one. The form goes first, and its boxes with it, before the colours change back.
  void TearDown() override {
    form_.reset();
    const int indexes[] = {COLOR_BTNFACE, COLOR_WINDOW};
    const COLORREF values[] = {savedBtnFace_, savedWindow_};
    SetSysColors(2, indexes, values);
  }

  // The form is both owner and parent of the box: as owner it destroys the box if the test
  // doesn't, as parent it shows it. A test that puts several boxes on the same spot in turn
  // deletes each one, or the next grab would include the earlier ones too.
  TGradBox* AddBox(int left, int top, int width, int height, TColor top_colour = clBlack,
                   TColor last_colour = clWhite, TGradStyle style = gsTopBottom) {
    auto* box = new TGradBox(form_.get());
    box->SetParent(form_.get());
    box->SetBounds(left, top, width, height);
    box->SetTopColor(top_colour);
    box->SetLastColor(last_colour);
    box->SetGradStyle(style);
    return box;
  }

  // A box with a black plain fill and a large caption in red, with its
  // copies in blue, for telling the caption's parts apart by colour.
  TGradBox* AddCaptionBox(int left, int top) {
    // Two equal colours give a plain fill. Black has zero in all channels, so any other pixel is
    // ink, and since red text and blue copies use separate channels, even a blended edge pixel
    // tells which of them it came from.
    TGradBox* box = AddBox(left, top, 140, 70, clBlack, clBlack);
    box->Font().SetSize(28);
    box->Font().SetStyle({fsBold});
    box->Font().SetColor(clRed);
    box->SetBackFont(clBlue);
    return box;
  }

  // The box's area of the form as the form paints it.
  QImage Painted(const TGradBox& box) {
    // The form is grabbed, not the box alone, so that what the parent paints behind a box without
    // a fill is in the image too. The grab runs the paint code synchronously, OnPaint included.
    return form_->Widget()->grab(QRect(box.Left(), box.Top(), box.Width(), box.Height())).toImage();
  }

  // The box painted once without its caption, then with it.
  std::pair<QImage, QImage> PaintedWithoutAndWith(TGradBox& box, const std::string& caption) {
    // Both images come from the same box in the same state, so they differ by the caption alone,
    // and the first can serve as the background for ComposeCaption. The caption is left set, as
    // ComposeCaption reads it from the box.
    box.SetCaption("");
    const QImage background = Painted(box);
    box.SetCaption(caption);
    return {background, Painted(box)};
  }

  std::unique_ptr<TForm> form_;
  COLORREF savedBtnFace_ = 0;
  COLORREF savedWindow_ = 0;
};

// --------------------------------------------------------------- the ramp

TEST_F(GradBoxTest, ConstructionValues) {
  // The box has neither owner nor parent and is never painted, so these are the values the
  // constructor leaves. The "same" rows of RepaintRequests rely on them.
  TGradBox box(nullptr);
  EXPECT_EQ(box.CaptionLeft(), 10);
  EXPECT_EQ(box.CaptionTop(), 10);
  EXPECT_EQ(box.BackFont(), clYellow);
  EXPECT_EQ(box.TopColor(), clGreen);
  EXPECT_EQ(box.LastColor(), clLime);
  EXPECT_EQ(box.OutLineColor(), clBlack);
  EXPECT_FALSE(box.Font3D());
  EXPECT_FALSE(box.DrawOutLine());
  EXPECT_EQ(box.FontDepth(), 1);
  EXPECT_EQ(box.Style3D(), fsRaise3D);
  EXPECT_FALSE(box.OnPaint);
  EXPECT_EQ(box.GradStyle(), gsTopBottom);
  EXPECT_EQ(box.Width(), 200);
  EXPECT_EQ(box.Height(), 100);
  // The ramp is all zeros until a paint or a call of SetColarray fills it.
  for (TColor c : box.Colarray()) EXPECT_EQ(c, 0);
  EXPECT_EQ(box.RepaintRequests(), 0);
  // Checked when the test is compiled: each enum takes one byte, and an enumerator inserted ahead
  // of gsNone or fsRaise3D stops the build.
  static_assert(sizeof(TGradStyle) == 1 && sizeof(TFontStyle3D) == 1);
  static_assert(static_cast<int>(gsNone) == 4 && static_cast<int>(fsRaise3D) == 3);
}

// A system colour is 0x80000000 plus its index, so clBtnFace is 0x8000000F. Any other value is
// split by its bytes with red lowest: 0x00336699 gives red 0x99, green 0x66 and blue 0x33. Index
// 0x19 is one past the last that is resolved, so its low byte comes back as red.
TEST_F(GradBoxTest, GetRGBSplitsColoursAndResolvesOnlyTheSystemRange) {
  struct Case {
    TColor colour;
    std::uint8_t r, g, b;
  } cases[] = {
      {0x00336699, 0x99, 0x66, 0x33},
      {static_cast<TColor>(0x12345678), 0x78, 0x56, 0x34},                  // top byte dropped
      {clBtnFace, 0xC0, 0xC0, 0xC0},                                        // system colour 15
      {clInfoBk, 0xFF, 0xFF, 0xE1},                                         // the last one, 24
      {static_cast<TColor>(0x80000019u), 0x19, 0x00, 0x00},                 // beyond the range: as it is
      {static_cast<TColor>(0x80FFFFFFu), 0xFF, 0xFF, 0xFF},
  };
  TGradBox box(nullptr);
  for (const Case& c : cases) {
    // No case expects a 1, so a channel that the call failed to write would show up.
    std::uint8_t r = 1, g = 1, b = 1;
    box.GetRGB(c.colour, r, g, b);
    EXPECT_EQ(r, c.r) << std::hex << c.colour;
    EXPECT_EQ(g, c.g) << std::hex << c.colour;
    EXPECT_EQ(b, c.b) << std::hex << c.colour;
  }
}

// Pins the rounding of the entries between the ends. Entry 51 is a fifth of the way along 255, so
// from 0 to 100 the exact value is 20, yet 19 is expected, while entry 102 gives the exact 40.
// Going down from 100, entries 51, 102, 153 and 204 each come out one below the exact 80, 60, 40
// and 20. In the two-channel case entry 51 is 0x4F1300: blue has fallen to 79 as green has risen
// to 19.
TEST_F(GradBoxTest, RampEntries) {
  if (!ExtendedPrecision()) GTEST_SKIP() << "long double is not the 80-bit extended format here";
  struct Case {
    const char* name;
    TColor top, last;
    TGradStyle style;
    std::vector<std::pair<int, TColor>> entries;
  } cases[] = {
      {"black to white", clBlack, clWhite, gsTopBottom,
       {{0, 0}, {1, 0x010101}, {2, 0x020202}, {127, 0x7F7F7F}, {200, 0xC8C8C8}, {254, 0xFEFEFE}, {255, 0xFFFFFF}}},
      {"red 0 to 100", 0, 100, gsTopBottom, {{51, 19}, {102, 40}}},
      {"red 100 to 0", 100, 0, gsLeftRight, {{51, 79}, {102, 59}, {153, 39}, {204, 19}}},
      {"bottom-top runs from the last colour", 0, 100, gsBottomTop, {{0, 100}, {51, 79}, {204, 19}, {255, 0}}},
      {"right-left runs from the last colour", 100, 0, gsRightLeft, {{0, 0}, {51, 19}, {102, 40}, {255, 100}}},
      {"green and blue channels", 0x640000, 0x006400, gsTopBottom, {{51, 0x4F1300}, {102, 0x3B2800}}},
  };
  for (const Case& c : cases) {
    TGradBox box(nullptr);
    // The ramp is computed directly, with no form and no painting. For gsBottomTop and gsRightLeft
    // entry 0 holds the last colour, so the entries run the other way.
    box.SetColarray(c.top, c.last, c.style);
    for (auto [index, colour] : c.entries)
      EXPECT_EQ(box.Colarray()[static_cast<std::size_t>(index)], colour) << c.name << ", entry " << index;
  }
  TGradBox box(nullptr);
  box.SetColarray(clBlack, clWhite, gsTopBottom);
  // From 0 to 255 each entry is one level above the one before, so no entry may be off by one
  // here: entry 127 has to be 0x7F7F7F.
  for (int k = 1; k <= 254; ++k) EXPECT_EQ(box.Colarray()[static_cast<std::size_t>(k)], k * 0x010101) << k;
}

// The ends of the ramp keep the system colour's own value, and the entries between are worked out
// from what it resolves to at each paint. That is why both boxes are painted before their ramps
// are read, and painted again after the colours change.
TEST_F(GradBoxTest, SystemColoursStayAtTheEndsAndAreResolvedBetween) {
  TGradBox* equal = AddBox(0, 0, 30, 30, clBtnFace, clBtnFace);
  TGradBox* oneEnd = AddBox(40, 0, 30, 255, clBlack, clWindow);
  Painted(*equal);
  Painted(*oneEnd);
  EXPECT_EQ(equal->Colarray()[0], clBtnFace);
  EXPECT_EQ(equal->Colarray()[255], clBtnFace);
  for (int k = 1; k <= 254; ++k) ASSERT_EQ(equal->Colarray()[static_cast<std::size_t>(k)], 0xC0C0C0) << k;
  EXPECT_EQ(oneEnd->Colarray()[0], clBlack);
  EXPECT_EQ(oneEnd->Colarray()[255], clWindow);
  EXPECT_EQ(oneEnd->Colarray()[100], 0x646464);

  // A change of the system's colours shows at the next paint.
  const int indexes[] = {COLOR_BTNFACE, COLOR_WINDOW};
  // The bytes run blue, green, red, so 0x0000FF makes the window colour red. The ramp from black
  // then has a red of 100 and nothing else at entry 100, which a box 255 high shows in row 99.
  const COLORREF values[] = {0x336699, 0x0000FF};
  ASSERT_TRUE(SetSysColors(2, indexes, values));
  const QImage plain = Painted(*equal);
  const QImage red = Painted(*oneEnd);
  for (int k = 1; k <= 254; ++k) ASSERT_EQ(equal->Colarray()[static_cast<std::size_t>(k)], 0x336699) << k;
  EXPECT_EQ(equal->Colarray()[0], clBtnFace);
  EXPECT_EQ(BoxOfColour(plain, Rgb(0x336699)), plain.rect());
  EXPECT_EQ(oneEnd->Colarray()[100], 100);
  EXPECT_EQ(oneEnd->Colarray()[255], clWindow);
  EXPECT_EQ(At(red, 5, 99), Rgb(100));
  EXPECT_EQ(At(red, 5, 254), Rgb(0x0000FF));  // entry 255 is the system colour, filled as it is now
}

// -------------------------------------------------------------- the bands

TEST_F(GradBoxTest, EachStyleRunsItsOwnDirection) {
  if (!ExtendedPrecision()) GTEST_SKIP() << "long double is not the 80-bit extended format here";
  // Black top colour, white last colour, 255 pixels each way: the band is
  // two pixels, so row (or column) n shows entry n + 1.
  struct Case {
    TGradStyle style;
    // The grey level expected at a pixel. Entry 1 is painted over entry 0 in the first row, so top
    // to bottom runs from 1 to 255. Bottom to top starts from white, where entry n + 1 has the
    // level 254 - n, and so runs from 254 down to 0.
    std::function<int(int x, int y)> level;
  } cases[] = {
      {gsTopBottom, [](int, int y) { return y + 1; }},
      {gsBottomTop, [](int, int y) { return 254 - y; }},
      {gsLeftRight, [](int x, int) { return x + 1; }},
      {gsRightLeft, [](int x, int) { return 254 - x; }},
  };
  for (const Case& c : cases) {
    TGradBox* box = AddBox(10, 10, 255, 255, clBlack, clWhite, c.style);
    const QImage image = Painted(*box);
    ASSERT_EQ(image.size(), QSize(255, 255));
    // Mismatches are counted and reported once for each style; a failure on each pixel could print
    // 65,025 messages.
    int wrong = 0;
    for (int y = 0; y < 255; ++y)
      for (int x = 0; x < 255; ++x)
        if (At(image, x, y) != Grey(c.level(x, y))) ++wrong;
    EXPECT_EQ(wrong, 0) << "style " << static_cast<int>(c.style);
    delete box;
  }
}

TEST_F(GradBoxTest, BandsOfABoxSmallerThanTheRamp) {
  if (!ExtendedPrecision()) GTEST_SKIP() << "long double is not the 80-bit extended format here";
  TGradBox* box = AddBox(0, 0, 50, 24);
  const QImage image = Painted(*box);
  // Worked by hand from the rule tested below. Entry k starts on row (k - 1) * 24 / 255, rounded
  // down: entry 11 gives 240 / 255, row 0, and entry 12 gives 264 / 255, row 1. Row 0 therefore
  // ends up showing 11. Row 1 ends at entry 22, as 21 * 24 = 504 is still below 510.
  const int expected[4] = {11, 22, 32, 43};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(At(image, 25, r), Grey(expected[r])) << "row " << r;
  EXPECT_EQ(At(image, 25, 23), Grey(255));
  // Every row shows the highest entry whose one-row band starts on it.
  for (int r = 0; r < 24; ++r) {
    // About ten entries start on the same row and are painted in rising order, so the last match,
    // the highest, is the one left visible.
    int highest = 0;
    for (int k = 1; k <= 255; ++k)
      if ((k - 1) * 24 / 255 == r) highest = k;
    for (int x = 0; x < 50; ++x) ASSERT_EQ(At(image, x, r), Grey(highest)) << "row " << r << ", x " << x;
  }
}

TEST_F(GradBoxTest, EqualColoursGiveAPlainFill) {
  // The three channels differ, so a mix-up of red and blue would show: the colour is 0x996633 in
  // Qt's order. The ends of the ramp hold it as well as the entries between.
  TGradBox* box = AddBox(0, 0, 60, 40, 0x336699, 0x336699, gsLeftRight);
  const QImage image = Painted(*box);
  EXPECT_EQ(BoxOfColour(image, Rgb(0x336699)), image.rect());
  for (TColor c : box->Colarray()) EXPECT_EQ(c, 0x336699);
}

// The box is painted once as a gradient, so there is a filled ramp to keep. With gsNone a later
// paint must neither fill the box nor recompute the ramp, even though the top colour has changed,
// but it still draws the outline and calls OnPaint.
TEST_F(GradBoxTest, NoneShowsTheParentAndKeepsTheRamp) {
  form_->SetColor(clTeal);
  TGradBox* box = AddBox(20, 20, 80, 50, clBlack, clWhite);
  Painted(*box);
  const std::array<TColor, 256> ramp = box->Colarray();
  // Shows that the first paint did fill the ramp; otherwise the comparison below would hold
  // between two arrays of zeros.
  ASSERT_EQ(ramp[128], 0x808080);

  int paints = 0;
  box->OnPaint = [&](TObject* sender) {
    EXPECT_EQ(sender, box);
    ++paints;
  };
  box->SetGradStyle(gsNone);
  box->SetTopColor(clRed);
  box->SetDrawOutLine(true);
  box->SetOutLineColor(clYellow);
  const QImage image = Painted(*box);
  EXPECT_EQ(box->Colarray(), ramp);
  // The handler was set after the first grab and no events are processed, so just the one grab
  // below it can have called it.
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(BoxOfColour(image, Rgb(clTeal)), QRect(1, 1, 78, 48));  // the parent inside the outline
  EXPECT_EQ(At(image, 0, 0), Rgb(clYellow));
  EXPECT_EQ(At(image, 79, 49), Rgb(clYellow));
}

// ------------------------------------------------------------ the outline

TEST_F(GradBoxTest, Outline) {
  // The box is 60 by 40, so its outermost ring has 196 pixels. A solid outline has to cover them
  // all; a dashed one has to cover between 66 and 195, which leaves the exact dash pattern open.
  // Design mode gives dashes whether or not the outline is switched on.
  struct Case {
    const char* name;
    bool drawOutLine;
    bool designing;
    // How many of the box's outermost pixels are in the outline colour.
    std::function<bool(int count, int perimeter)> edge;
  } cases[] = {
      {"run time, no outline", false, false, [](int n, int) { return n == 0; }},
      {"run time, outline: solid", true, false, [](int n, int all) { return n == all; }},
      {"designed, no outline: dashed", false, true, [](int n, int all) { return n > all / 3 && n < all; }},
      {"designed, outline: dashed", true, true, [](int n, int all) { return n > all / 3 && n < all; }},
  };
  for (const Case& c : cases) {
    TGradBox* box = AddBox(30, 30, 60, 40, clBlack, clBlack);
    box->SetOutLineColor(clRed);
    box->SetDrawOutLine(c.drawOutLine);
    box->SetDesigning(c.designing);
    const QImage image = Painted(*box);
    int onEdge = 0, perimeter = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) {
        const bool edge = x == 0 || y == 0 || x == 59 || y == 39;
        if (!edge) {
          ASSERT_EQ(At(image, x, y), Rgb(clBlack)) << c.name << " at " << x << "," << y;
          continue;
        }
        ++perimeter;
        // A ring pixel is either the outline's red or the black fill, so the gaps between dashes
        // have to show the box itself.
        if (At(image, x, y) == Rgb(clRed)) ++onEdge;
        else EXPECT_EQ(At(image, x, y), Rgb(clBlack)) << c.name;
      }
    EXPECT_TRUE(c.edge(onEdge, perimeter)) << c.name << ": " << onEdge << " of " << perimeter;
    delete box;
  }
}

// ------------------------------------------------------------ the caption

TEST_F(GradBoxTest, PlainCaptionIsDrawnInTheFontColourAtTheCaptionPlace) {
  TGradBox* box = AddCaptionBox(0, 0);
  box->SetCaptionLeft(14);
  box->SetCaptionTop(6);
  // The image is compared whole with one drawn by the same text call. The checks after it don't
  // depend on that call: the ink starts no further left or up than the caption's place, and some
  // of it is pure red.
  const auto [background, image] = PaintedWithoutAndWith(*box, "AB");
  EXPECT_EQ(image, ComposeCaption(background, *box, {{0, 0, clRed}}));
  const QRect ink = BoxOf(image, [](QRgb p) { return p != 0; });
  EXPECT_GE(ink.left(), 14);
  EXPECT_GE(ink.top(), 6);
  EXPECT_FALSE(BoxOfColour(image, Rgb(clRed)).isEmpty());
  EXPECT_TRUE(BoxOf(image, [](QRgb p) { return (p & 0xFF) != 0; }).isEmpty());  // no blue anywhere
}

TEST_F(GradBoxTest, DisabledCaptionIsAWhiteCopyThenGrey) {
  // Run with Font3D off and on, with the same result expected: the disabled look takes the place
  // of the 3-D copies.
  for (bool font3D : {false, true}) {
    TGradBox* box = AddCaptionBox(0, 0);
    // Taken while the box is still enabled, as the measure for how far the white copy spreads the
    // ink.
    const QImage plain = PaintedWithoutAndWith(*box, "AB").second;
    box->SetFont3D(font3D);
    box->SetEnabled(false);
    const auto [background, image] = PaintedWithoutAndWith(*box, "AB");
    EXPECT_EQ(image, ComposeCaption(background, *box, {{1, 1, clWhite}, {0, 0, clGray}})) << font3D;
    // Both colours show, and the white copy widens the ink by one pixel
    // to the right and down, never to the left or up.
    EXPECT_FALSE(BoxOfColour(image, Rgb(clWhite)).isEmpty()) << font3D;
    EXPECT_FALSE(BoxOfColour(image, Rgb(clGray)).isEmpty()) << font3D;
    const QRect ink = BoxOf(image, [](QRgb p) { return p != 0; });
    const QRect plainInk = BoxOf(plain, [](QRgb p) { return p != 0; });
    EXPECT_EQ(ink, plainInk.adjusted(0, 0, 1, 1)) << font3D;
    EXPECT_TRUE(BoxOfColour(image, Rgb(clRed)).isEmpty());
    delete box;
  }
}

TEST_F(GradBoxTest, ShadowAndThreeDCopies) {
  struct Case {
    TFontStyle3D style;
    int depth;
    std::vector<TextCopy> copies;  // in BackFont, before the text itself
  };
  // Low styles move the copies right and down, raised ones left and up. A shadow is one copy at
  // the full depth, even at depth 0. The 3-D styles draw a copy for each pixel of depth, so depth
  // 3 gives offsets 1, 2 and 3, and depth 0 gives none.
  const std::vector<Case> cases = {
      {fsLowShadow, 0, {{0, 0, clBlue}}},
      {fsLowShadow, 1, {{1, 1, clBlue}}},
      {fsLowShadow, 3, {{3, 3, clBlue}}},
      {fsRaiseShadow, 0, {{0, 0, clBlue}}},
      {fsRaiseShadow, 1, {{-1, -1, clBlue}}},
      {fsRaiseShadow, 3, {{-3, -3, clBlue}}},
      {fsLow3D, 0, {}},
      {fsLow3D, 1, {{1, 1, clBlue}}},
      {fsLow3D, 3, {{1, 1, clBlue}, {2, 2, clBlue}, {3, 3, clBlue}}},
      {fsRaise3D, 0, {}},
      {fsRaise3D, 1, {{-1, -1, clBlue}}},
      {fsRaise3D, 3, {{-1, -1, clBlue}, {-2, -2, clBlue}, {-3, -3, clBlue}}},
  };
  for (const Case& c : cases) {
    const std::string name = "style " + std::to_string(static_cast<int>(c.style)) + ", depth " + std::to_string(c.depth);
    TGradBox* box = AddCaptionBox(0, 0);
    box->SetFont3D(true);
    box->SetStyle3D(c.style);
    box->SetFontDepth(static_cast<std::uint8_t>(c.depth));
    const auto [background, image] = PaintedWithoutAndWith(*box, "AB");
    std::vector<TextCopy> all = c.copies;
    // The text goes last and at no offset, so it covers the copies wherever they overlap.
    all.push_back({0, 0, clRed});
    EXPECT_EQ(image, ComposeCaption(background, *box, all)) << name;

    // Red shows where the text covers a pixel, blue where a copy shows.
    const QRect text = BoxOf(image, [](QRgb p) { return qRed(p) != 0; });
    // Pixels with any blue count, blended ones too. The fill is black and the text pure red, so
    // blue can come from a copy alone.
    const QRect back = BoxOf(image, [](QRgb p) { return qBlue(p) != 0; });
    ASSERT_FALSE(text.isEmpty()) << name;
    const bool low = c.style == fsLowShadow || c.style == fsLow3D;
    const bool shadow = c.style == fsLowShadow || c.style == fsRaiseShadow;
    if (c.depth == 0) {
      // A shadow lies exactly under the text and only tints its edges; the
      // 3-D styles draw the text alone.
      EXPECT_EQ(!back.isEmpty(), shadow) << name;
      if (shadow) EXPECT_TRUE(text.contains(back)) << name;
      EXPECT_TRUE(BoxOfColour(image, Rgb(clBlue)).isEmpty()) << name;
    } else if (low) {
      ASSERT_FALSE(back.isEmpty()) << name;
      // The furthest copy sets the edge: at depth 3 the blue has to end exactly three pixels
      // beyond the text, for the single shadow and for the row of copies alike.
      EXPECT_EQ(back.right(), text.right() + c.depth) << name;
      EXPECT_EQ(back.bottom(), text.bottom() + c.depth) << name;
      EXPECT_GE(back.left(), text.left()) << name;
      EXPECT_GE(back.top(), text.top()) << name;
    } else {
      ASSERT_FALSE(back.isEmpty()) << name;
      EXPECT_EQ(back.left(), text.left() - c.depth) << name;
      EXPECT_EQ(back.top(), text.top() - c.depth) << name;
      EXPECT_LE(back.right(), text.right()) << name;
      EXPECT_LE(back.bottom(), text.bottom()) << name;
    }
    delete box;
  }
}

TEST_F(GradBoxTest, EmptyCaptionDrawsNothing) {
  struct Case {
    // One case for each way of drawing a caption: plain, with copies, and disabled. The depth of 3
    // set below would give the second one three copies if there were any text.
    bool enabled, font3D;
  } cases[] = {{true, false}, {true, true}, {false, false}};
  for (const Case& c : cases) {
    TGradBox* box = AddCaptionBox(0, 0);
    box->SetEnabled(c.enabled);
    box->SetFont3D(c.font3D);
    box->SetFontDepth(3);
    const QImage image = Painted(*box);
    EXPECT_EQ(BoxOfColour(image, Rgb(clBlack)), image.rect()) << c.enabled << c.font3D;
    delete box;
  }
}

TEST_F(GradBoxTest, LongCaptionBreaksBetweenWordsAtTheBoxsRightEdge) {
  const std::string caption = "WWWW WWWW";
  TGradBox* narrow = AddCaptionBox(300, 100);
  narrow->Font().SetSize(16);
  const QFontMetrics fm(narrow->Font().ToQFont());
  const int oneWord = fm.horizontalAdvance("WWWW");
  // The widths are measured with the box's own font after its size is set, so the test holds for
  // whichever font the machine supplies.
  const int bothWords = fm.horizontalAdvance(QString::fromStdString(caption));
  // Room for one word, not for both.
  narrow->SetBounds(300, 100, 10 + (oneWord + bothWords) / 2, 80);
  TGradBox* wide = AddCaptionBox(20, 100);
  wide->Font().SetSize(16);
  wide->SetBounds(20, 100, 10 + bothWords + 10, 80);

  // The caption starts at 10 by default, so this is the first row below one line of text; ink from
  // here down means that the caption was broken.
  const int secondLine = 10 + fm.height();
  for (TGradBox* box : {narrow, wide}) {
    box->SetCaption(caption);
    const QImage image = Painted(*box);
    const QRect ink = BoxOf(image, [](QRgb p) { return p != 0; });
    ASSERT_FALSE(ink.isEmpty());
    const QRect below = BoxOf(image.copy(0, secondLine, image.width(), image.height() - secondLine),
                              [](QRgb p) { return p != 0; });
    if (box == narrow) {
      ASSERT_FALSE(below.isEmpty()) << "a second line";
      // The cut-out starts at the box's left side, so x is unchanged. The second line has to begin
      // within the width of one letter from the caption's left edge.
      EXPECT_LT(below.left(), 10 + fm.horizontalAdvance("W")) << "starting at the caption's left edge";
      EXPECT_LT(ink.right(), box->Width());
    } else {
      EXPECT_TRUE(below.isEmpty()) << "one line when there is room";
    }
  }
}

// ------------------------------------------------------ repaint requests

TEST_F(GradBoxTest, RepaintRequests) {
  // Each row sets up a fresh box with prepare, makes one change, and checks both the value stored
  // and how many repaints were requested. A value has to be stored even when it asks for no
  // repaint, as with an outline colour while no outline is drawn.
  struct Case {
    const char* name;
    std::function<void(TGradBox&)> prepare;
    std::function<void(TGradBox&)> change;
    std::function<bool(const TGradBox&)> stored;
    int requests;
  };
  const auto none = [](TGradBox&) {};
  const auto outline = [](TGradBox& b) { b.SetDrawOutLine(true); };
  const auto font3D = [](TGradBox& b) { b.SetFont3D(true); };
  // Setting the value a box already has requests nothing. OutLineColor counts only while the
  // outline is drawn, and FontDepth and BackFont only while Font3D is on; Style3D requests a
  // repaint even with Font3D off.
  const std::vector<Case> cases = {
      {"CaptionLeft same", none, [](TGradBox& b) { b.SetCaptionLeft(10); }, [](const TGradBox& b) { return b.CaptionLeft() == 10; }, 0},
      {"CaptionLeft new", none, [](TGradBox& b) { b.SetCaptionLeft(4); }, [](const TGradBox& b) { return b.CaptionLeft() == 4; }, 1},
      {"CaptionTop same", none, [](TGradBox& b) { b.SetCaptionTop(10); }, [](const TGradBox& b) { return b.CaptionTop() == 10; }, 0},
      {"CaptionTop new", none, [](TGradBox& b) { b.SetCaptionTop(-3); }, [](const TGradBox& b) { return b.CaptionTop() == -3; }, 1},
      {"TopColor same", none, [](TGradBox& b) { b.SetTopColor(clGreen); }, [](const TGradBox& b) { return b.TopColor() == clGreen; }, 0},
      {"TopColor new", none, [](TGradBox& b) { b.SetTopColor(clSilver); }, [](const TGradBox& b) { return b.TopColor() == clSilver; }, 1},
      {"LastColor same", none, [](TGradBox& b) { b.SetLastColor(clLime); }, [](const TGradBox& b) { return b.LastColor() == clLime; }, 0},
      {"LastColor new", none, [](TGradBox& b) { b.SetLastColor(4718592); }, [](const TGradBox& b) { return b.LastColor() == 4718592; }, 1},
      {"OutLineColor without outline", none, [](TGradBox& b) { b.SetOutLineColor(clNavy); }, [](const TGradBox& b) { return b.OutLineColor() == clNavy; }, 0},
      {"OutLineColor with outline", outline, [](TGradBox& b) { b.SetOutLineColor(clNavy); }, [](const TGradBox& b) { return b.OutLineColor() == clNavy; }, 1},
      {"OutLineColor same with outline", outline, [](TGradBox& b) { b.SetOutLineColor(clBlack); }, [](const TGradBox& b) { return b.OutLineColor() == clBlack; }, 0},
      {"DrawOutLine same", none, [](TGradBox& b) { b.SetDrawOutLine(false); }, [](const TGradBox& b) { return !b.DrawOutLine(); }, 0},
      {"DrawOutLine new", none, [](TGradBox& b) { b.SetDrawOutLine(true); }, [](const TGradBox& b) { return b.DrawOutLine(); }, 1},
      {"GradStyle same", none, [](TGradBox& b) { b.SetGradStyle(gsTopBottom); }, [](const TGradBox& b) { return b.GradStyle() == gsTopBottom; }, 0},
      {"GradStyle new", none, [](TGradBox& b) { b.SetGradStyle(gsNone); }, [](const TGradBox& b) { return b.GradStyle() == gsNone; }, 1},
      {"Font3D same", none, [](TGradBox& b) { b.SetFont3D(false); }, [](const TGradBox& b) { return !b.Font3D(); }, 0},
      {"Font3D new", none, [](TGradBox& b) { b.SetFont3D(true); }, [](const TGradBox& b) { return b.Font3D(); }, 1},
      {"FontDepth without Font3D", none, [](TGradBox& b) { b.SetFontDepth(4); }, [](const TGradBox& b) { return b.FontDepth() == 4; }, 0},
      {"FontDepth with Font3D", font3D, [](TGradBox& b) { b.SetFontDepth(4); }, [](const TGradBox& b) { return b.FontDepth() == 4; }, 1},
      {"FontDepth same with Font3D", font3D, [](TGradBox& b) { b.SetFontDepth(1); }, [](const TGradBox& b) { return b.FontDepth() == 1; }, 0},
      {"Style3D without Font3D", none, [](TGradBox& b) { b.SetStyle3D(fsLowShadow); }, [](const TGradBox& b) { return b.Style3D() == fsLowShadow; }, 1},
      {"Style3D same", font3D, [](TGradBox& b) { b.SetStyle3D(fsRaise3D); }, [](const TGradBox& b) { return b.Style3D() == fsRaise3D; }, 0},
      {"BackFont without Font3D", none, [](TGradBox& b) { b.SetBackFont(clRed); }, [](const TGradBox& b) { return b.BackFont() == clRed; }, 0},
      {"BackFont with Font3D", font3D, [](TGradBox& b) { b.SetBackFont(clRed); }, [](const TGradBox& b) { return b.BackFont() == clRed; }, 1},
      {"BackFont same with Font3D", font3D, [](TGradBox& b) { b.SetBackFont(clYellow); }, [](const TGradBox& b) { return b.BackFont() == clYellow; }, 0},
      {"Caption new", none, [](TGradBox& b) { b.SetCaption("x"); }, [](const TGradBox& b) { return b.Caption() == "x"; }, 1},
      {"Caption same", none, [](TGradBox& b) { b.SetCaption(""); }, [](const TGradBox& b) { return b.Caption().empty(); }, 0},
      {"CM_TEXTCHANGED", none, [](TGradBox& b) { b.Perform(CM_TEXTCHANGED); }, [](const TGradBox&) { return true; }, 1},
  };
  for (const Case& c : cases) {
    TGradBox box(nullptr);
    c.prepare(box);
    // The setup may request repaints of its own, as switching on the outline does, so only the
    // difference is compared.
    const int before = box.RepaintRequests();
    c.change(box);
    EXPECT_EQ(box.RepaintRequests() - before, c.requests) << c.name;
    EXPECT_TRUE(c.stored(box)) << c.name;
  }
}

TEST_F(GradBoxTest, RepaintRequestRepaintsAtTheNextPaintCycle) {
  TGradBox* box = AddBox(0, 0, 40, 40);
  int paints = 0;
  box->OnPaint = [&](TObject*) { ++paints; };
  QApplication::processEvents();
  QApplication::processEvents();
  // Showing the form and adding the box may cause more than one paint, so the count reached after
  // processing events is the base for the two checks below.
  const int settled = paints;
  ASSERT_GE(settled, 1) << "the shown box is painted";

  box->SetOutLineColor(clRed);  // no outline drawn: no request
  QApplication::processEvents();
  EXPECT_EQ(paints, settled);

  box->SetTopColor(clRed);
  QApplication::processEvents();
  EXPECT_EQ(paints, settled + 1);
}

TEST_F(GradBoxTest, OnPaintComesLastOnTheOutlineCanvas) {
  TGradBox* box = AddCaptionBox(0, 0);
  box->SetDrawOutLine(true);
  box->SetOutLineColor(clYellow);
  box->SetCaption("AB");
  // The expectations in the handler run only if it is called; this flag makes the test fail if it
  // never is.
  bool checked = false;
  box->OnPaint = [&](TObject* sender) {
    auto* self = static_cast<TGradBox*>(sender);
    EXPECT_EQ(self, box);
    EXPECT_EQ(self->Canvas().Brush.Style, bsClear);
    EXPECT_EQ(self->Canvas().Pen.Color, clYellow);
    EXPECT_EQ(self->Canvas().Pen.Style, psSolid);
    self->Canvas().Brush.SetColor(clGreen);
    // Paints over the fill, the outline and the caption. Anything the box drew after the handler
    // would lie on top of the green, so the check on the image shows that the handler comes last.
    self->Canvas().FillRect(self->ClientRect());
    checked = true;
  };
  const QImage image = Painted(*box);
  EXPECT_TRUE(checked);
  EXPECT_EQ(BoxOfColour(image, Rgb(clGreen)), image.rect());
}

// ------------------------------------------------------------ a picture

TEST_F(GradBoxTest, PictureOfSomeBoxes) {
  form_->SetBounds(0, 0, 420, 200);
  form_->SetColor(clTeal);
  // 4718592 is 0x480000, a blue of 72 with no red or green. As the style is gsBottomTop, this last
  // colour is at the top of the strip and silver at the bottom.
  TGradBox* strip = AddBox(0, 0, 420, 24, clSilver, 4718592, gsBottomTop);
  strip->SetOutLineColor(clNavy);
  strip->SetDrawOutLine(true);
  TGradBox* pane = AddBox(0, 24, 140, 176, 4718592, clSilver, gsRightLeft);
  pane->SetOutLineColor(clNavy);
  pane->SetDrawOutLine(true);
  TGradBox* raised = AddBox(150, 34, 260, 70, clNavy, clAqua, gsLeftRight);
  raised->Font().SetSize(22);
  raised->Font().SetStyle({fsBold});
  raised->Font().SetColor(clWhite);
  raised->SetFont3D(true);
  raised->SetFontDepth(3);
  raised->SetCaption("Raised 3-D caption");
  TGradBox* disabled = AddBox(150, 114, 260, 76, clSilver, clWhite, gsTopBottom);
  disabled->Font().SetSize(16);
  disabled->SetCaption("A disabled box breaks its caption between words");
  disabled->SetEnabled(false);
  // Design mode puts a dashed outline round this box although its outline is not switched on.
  disabled->SetDesigning(true);

  // Grabs the whole form with its four boxes in one image, where Painted would give the area of
  // one.
  const QImage image = form_->Widget()->grab().toImage();
  ASSERT_EQ(image.size(), QSize(420, 200));
  EXPECT_EQ(At(image, 200, 0), Rgb(clNavy));  // the strip's outline
  EXPECT_EQ(At(image, 0, 100), Rgb(clNavy));  // the pane's outline
  const QString dir = QStringLiteral(ORVANTA_TEST_OUTPUT_DIR);
  // Creates missing parent directories and also succeeds if the directory is already there. The
  // assertion stops the test before it tries to save into a directory that could not be made.
  ASSERT_TRUE(QDir().mkpath(dir));
  EXPECT_TRUE(image.save(dir + "/grad_box.png"));
}

}  // namespace
