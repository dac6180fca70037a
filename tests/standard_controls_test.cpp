// The standard controls on a real form under the offscreen platform: panel
// bevels and the area they leave to aligned children, the align order and
// anchors, and what images, shapes and bevels paint, read back from pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <memory>
#include <ostream>
#include <string>

#include "platform/vcl/Bevel.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/ComboBox.h"
#include "platform/base/Exception.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ProgressBar.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/TrackBar.h"
#include "tests/support/ControlTesting.h"
#include "tests/support/ProgramBoot.h"

namespace {

using fixtures::Grab;
using fixtures::PixelOf;

// The three channel bytes are equal, so the value reads the same whichever end red is stored at,
// and a bevel pixel of another shade stands out from it.
constexpr TColor kPanelColour = 0x303030;

using fixtures::Make;

// Coordinates are relative to the parent, and right and bottom lie one past the last pixel: a
// child at 5,6 of 30 x 12 gives (5,6)-(35,18).
TRect Bounds(const TControl& c) { return c.BoundsRect(); }

::testing::AssertionResult SameRect(const TRect& actual, const TRect& expected) {
  // The four edges are compared one by one, so a child that has the right size in the wrong place
  // fails as well.
  if (actual.left == expected.left && actual.top == expected.top && actual.right == expected.right &&
      actual.bottom == expected.bottom)
    return ::testing::AssertionSuccess();
  // Returning an AssertionResult lets EXPECT_TRUE print both rectangles on failure, where a plain
  // bool would say no more than "false".
  return ::testing::AssertionFailure() << "got (" << actual.left << "," << actual.top << ")-(" << actual.right << ","
                                       << actual.bottom << "), expected (" << expected.left << "," << expected.top
                                       << ")-(" << expected.right << "," << expected.bottom << ")";
}

// A picture of two halves: red on the left, blue on the right.
QImage TwoHalves(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  // The blue half takes what the integer division leaves, so no column stays unpainted: a width of
  // 5 would give 2 red and 3 blue columns.
  p.fillRect(0, 0, w / 2, h, Qt::red);
  p.fillRect(w / 2, 0, w - w / 2, h, Qt::blue);
  return image;
}

using StandardControlsTest = fixtures::ShownFormTest;

// ----------------------------------------------------------------- panels

struct BevelCase {
  // Doubles as the test's name suffix, so it must be unique within the suite and hold letters,
  // digits or underscores.
  const char* name;
  TPanelBevel outer, inner;
  // The expected inset is the border width plus one bevel width for either bevel that is not
  // bvNone: widths 1 and 5 with both bevels give 5 + 1 + 1 = 7.
  int bevelWidth, borderWidth;
  int inset;  // on every side
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure; without it the struct would be dumped as raw bytes.
void PrintTo(const BevelCase& c, std::ostream* os) { *os << c.name; }

// The form fixture already is a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base with it.
class PanelInsetTest : public StandardControlsTest, public ::testing::WithParamInterface<BevelCase> {};

TEST_P(PanelInsetTest, AlignedChildSharesTheAreaInsideBevelsAndBorder) {
  const BevelCase& c = GetParam();
  // The panel sits at 10,10 on purpose: the expected child rectangle starts from the inset alone,
  // which shows that a child's bounds do not include its parent's position.
  auto* panel = Make<TPanel>(Form(), &Form(), 10, 10, 150, 120);
  panel->SetBevelOuter(c.outer);
  panel->SetBevelInner(c.inner);
  panel->SetBevelWidth(c.bevelWidth);
  panel->SetBorderWidth(c.borderWidth);
  // The starting size of 10 x 10 fits none of the expected results, so the check passes just when
  // the alignment really resized the child.
  auto* child = Make<TPanel>(Form(), panel, 0, 0, 10, 10);
  child->SetAlign(alClient);
  // For "raisedWide" the inset is 3, so the child of the 150 x 120 panel must span
  // (3,3)-(147,117).
  EXPECT_TRUE(SameRect(Bounds(*child), TRect{c.inset, c.inset, 150 - c.inset, 120 - c.inset}));
}

// Both bevels add up when both are drawn (2 + 2 = 4), an inner bevel counts without an outer one,
// and bvSpace takes its width although it is neither raised nor lowered.
INSTANTIATE_TEST_SUITE_P(
    Bevels, PanelInsetTest,
    ::testing::Values(BevelCase{"none", bvNone, bvNone, 1, 0, 0}, BevelCase{"lowered", bvLowered, bvNone, 1, 0, 1},
                      BevelCase{"raisedWide", bvRaised, bvNone, 3, 0, 3},
                      BevelCase{"bothBevels", bvRaised, bvLowered, 2, 0, 4},
                      BevelCase{"innerOnly", bvNone, bvLowered, 1, 0, 1},
                      BevelCase{"borderAndBevels", bvLowered, bvRaised, 1, 5, 7},
                      BevelCase{"spaceCounts", bvSpace, bvNone, 2, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandardControlsTest, LayoutContainerGivesItsClientPanelOnePixelInside) {
  // The container reaches to 142 + 650 = 792 across and 549 down, so the form is enlarged first to
  // hold it whole.
  Form().SetBounds(20, 20, 800, 600);
  auto* container = Make<TPanel>(Form(), &Form(), 142, 0, 650, 549);
  container->SetBevelOuter(bvLowered);
  container->SetBevelWidth(1);
  auto* media = Make<TPanel>(Form(), container, 0, 0, 20, 20);
  media->SetAlign(alClient);
  // One bevel of width 1 on a 650 x 549 panel leaves (1,1)-(649,548), which is 648 x 547.
  EXPECT_TRUE(SameRect(Bounds(*media), TRect{1, 1, 649, 548}));
  EXPECT_EQ(media->Width(), 648);
  EXPECT_EQ(media->Height(), 547);
  // Taking the bevel away hands the children the whole panel at once.
  container->SetBevelOuter(bvNone);
  // Neither SetAlign nor SetBounds is called again, so the bevel's setter itself has to trigger
  // the new layout.
  EXPECT_TRUE(SameRect(Bounds(*media), TRect{0, 0, 650, 549}));
}

struct BevelPixels {
  const char* name;
  TPanelBevel bevel;
  // topLeft is the colour of the top and left edges, bottomRight that of the bottom and right
  // ones; a lowered panel is dark above and light below, a raised one the reverse.
  TColor topLeft, bottomRight;
};

// Names the case in failure output, as for BevelCase.
void PrintTo(const BevelPixels& c, std::ostream* os) { *os << c.name; }

class PanelBevelPixelsTest : public StandardControlsTest, public ::testing::WithParamInterface<BevelPixels> {};

TEST_P(PanelBevelPixelsTest, EdgesInShadowAndHighlightAroundTheColour) {
  const BevelPixels& c = GetParam();
  auto* panel = Make<TPanel>(Form(), &Form(), 0, 0, 40, 30);
  panel->SetColor(kPanelColour);
  panel->SetBevelOuter(c.bevel);
  // With a width of 2 the loop below can tell a bevel drawn as two full rings from a single line.
  panel->SetBevelWidth(2);
  const QImage img = Grab(*panel);
  // Ring 0 is the outermost line and ring 1 the next one inwards. The samples are taken near the
  // middle of the sides, 20 across and 15 down, away from the corners where two edges meet.
  for (int ring = 0; ring < 2; ++ring) {
    SCOPED_TRACE(ring);
    EXPECT_EQ(img.pixel(20, ring), PixelOf(c.topLeft));           // top edge
    EXPECT_EQ(img.pixel(ring, 15), PixelOf(c.topLeft));           // left edge
    // The panel is 30 high, so its last row is 29; for ring 1 the bottom edge is read in row 28
    // and the right edge in column 38.
    EXPECT_EQ(img.pixel(20, 29 - ring), PixelOf(c.bottomRight));  // bottom edge
    EXPECT_EQ(img.pixel(39 - ring, 15), PixelOf(c.bottomRight));  // right edge
  }
  EXPECT_EQ(img.pixel(39, 0), PixelOf(c.bottomRight));  // the top-right corner belongs to the dark side
  // With two rings at 0 and 1, (2,2) is the first pixel inside the bevel; a bevel drawn one pixel
  // too wide would show here.
  EXPECT_EQ(img.pixel(2, 2), PixelOf(kPanelColour));
  EXPECT_EQ(img.pixel(20, 15), PixelOf(kPanelColour));
}

// Without a bevel the edges take the panel's own colour, so the same checks prove that nothing at
// all is drawn around it.
INSTANTIATE_TEST_SUITE_P(Bevels, PanelBevelPixelsTest,
                         ::testing::Values(BevelPixels{"lowered", bvLowered, clBtnShadow, clBtnHighlight},
                                           BevelPixels{"raised", bvRaised, clBtnHighlight, clBtnShadow},
                                           BevelPixels{"none", bvNone, kPanelColour, kPanelColour}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text is found by its pixels: whatever is not background counts as ink, and the centre of the
// ink's box is compared with the panel's centre.
TEST_F(StandardControlsTest, PanelCaptionIsCentred) {
  auto* panel = Make<TPanel>(Form(), &Form(), 0, 0, 120, 40);
  panel->SetColor(clBlack);
  // Without a bevel the black background is uniform; bevel pixels would be taken for ink and
  // stretch the box over the whole panel.
  panel->SetBevelOuter(bvNone);
  panel->Font().SetColor(clWhite);
  panel->SetCaption("MMMM");
  const QImage img = Grab(*panel);
  const QRect ink = fixtures::BoxOf(img, [](QRgb p) { return p != PixelOf(clBlack); });
  // An empty box has no useful centre, so the test stops here if no text was painted.
  ASSERT_FALSE(ink.isEmpty());
  // The panel of 120 x 40 has its centre at 60,20. The tolerances allow for glyph side bearings
  // and for capitals filling just part of the line's height.
  EXPECT_NEAR(ink.center().x(), 60, 2);
  EXPECT_NEAR(ink.center().y(), 20, 3);
}

// -------------------------------------------------------------- alignment

TEST_F(StandardControlsTest, AlignedChildrenTakeTopBottomLeftRightThenClient) {
  auto* panel = Make<TPanel>(Form(), &Form(), 0, 0, 300, 200);
  panel->SetBevelOuter(bvNone);
  // A border of 2 turns the 300 x 200 panel into an area of (2,2)-(298,198) for the aligned
  // children.
  panel->SetBorderWidth(2);
  // Created in an order that differs from the order of alignment.
  auto* client = Make<TPanel>(Form(), panel, 0, 0, 5, 5);
  auto* right = Make<TPanel>(Form(), panel, 0, 0, 30, 5);
  auto* bottom = Make<TPanel>(Form(), panel, 0, 0, 5, 20);
  auto* left = Make<TPanel>(Form(), panel, 0, 0, 40, 5);
  // This one starts at 50 and top1 at 0. Both end at the top, and the one with the smaller
  // starting Top is expected first.
  auto* top2 = Make<TPanel>(Form(), panel, 0, 50, 5, 15);
  auto* top1 = Make<TPanel>(Form(), panel, 0, 0, 5, 10);
  auto* hidden = Make<TPanel>(Form(), panel, 0, 0, 50, 5);
  // A hidden child takes no space: although it is aligned left with a width of 50, the first
  // layout must look as if it were absent.
  hidden->SetVisible(false);
  client->SetAlign(alClient);
  right->SetAlign(alRight);
  bottom->SetAlign(alBottom);
  left->SetAlign(alLeft);
  top2->SetAlign(alTop);
  top1->SetAlign(alTop);
  hidden->SetAlign(alLeft);

  // Top and bottom children span the full width. top1 is 10 high and ends at 12, though it was
  // created and aligned after top2.
  EXPECT_TRUE(SameRect(Bounds(*top1), TRect{2, 2, 298, 12}));
  // top2 follows with its height of 15: 12 + 15 = 27, which is where the left, right and client
  // children begin.
  EXPECT_TRUE(SameRect(Bounds(*top2), TRect{2, 12, 298, 27}));
  EXPECT_TRUE(SameRect(Bounds(*bottom), TRect{2, 178, 298, 198}));
  // Left and right get the height that the top and bottom children left over, 27 to 178; the left
  // one keeps its width of 40.
  EXPECT_TRUE(SameRect(Bounds(*left), TRect{2, 27, 42, 178}));
  EXPECT_TRUE(SameRect(Bounds(*right), TRect{268, 27, 298, 178}));
  // The client gets the remainder: from 42, where left ends, to 268, where right begins.
  EXPECT_TRUE(SameRect(Bounds(*client), TRect{42, 27, 268, 178}));

  // A resize of the panel lays them out again; showing the hidden one
  // takes its share from the client.
  panel->SetBounds(0, 0, 200, 150);
  hidden->SetVisible(true);
  // The area now ends at 150 - 2 = 148, so the bottom child of 20 moves up to 128 and narrows to
  // 196.
  EXPECT_TRUE(SameRect(Bounds(*bottom), TRect{2, 128, 198, 148}));
  // Checked as a relation between neighbours, so the test does not depend on which of the two
  // left-aligned children comes first.
  EXPECT_EQ(client->Left() + client->Width(), right->Left());
  // The inner width is 200 - 2 * 2 = 196; minus left, hidden and right that leaves 76.
  EXPECT_EQ(client->Width(), 196 - 40 - 50 - 30);
  EXPECT_EQ(client->Height(), 128 - 27);
}

struct AnchorCase {
  const char* name;
  TAnchors anchors;
  TRect after;  // the child's bounds once the parent grew from 200 x 100 to 260 x 140
};

// Shows the case by name when an anchor test fails.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class AnchorTest : public StandardControlsTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, ChildFollowsTheEdgesItIsAnchoredTo) {
  auto* panel = Make<TPanel>(Form(), &Form(), 0, 0, 200, 100);
  panel->SetBevelOuter(bvNone);
  auto* child = Make<TPanel>(Form(), panel, 20, 10, 100, 50);  // 80 from the right, 40 from the bottom
  // The anchors are set while the panel still has its first size, so the distances to its right
  // and bottom edges are those of 200 x 100.
  child->SetAnchors(GetParam().anchors);
  // The panel grows by 60 across and 40 down; the child has to follow from this single call.
  panel->SetBounds(0, 0, 260, 140);
  EXPECT_TRUE(SameRect(Bounds(*child), GetParam().after));
}

// An edge anchored without its opposite moves the child, both together stretch it: top and right
// shift the left edge from 20 to 80, while left and right keep 20 and widen the child from 100 to
// 160.
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    ::testing::Values(AnchorCase{"leftTop", {akLeft, akTop}, TRect{20, 10, 120, 60}},
                      AnchorCase{"topRight", {akTop, akRight}, TRect{80, 10, 180, 60}},
                      AnchorCase{"leftRight", {akLeft, akTop, akRight}, TRect{20, 10, 180, 60}},
                      AnchorCase{"leftBottom", {akLeft, akBottom}, TRect{20, 50, 120, 100}},
                      AnchorCase{"allFour", {akLeft, akTop, akRight, akBottom}, TRect{20, 10, 180, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

// ----------------------------------------------------------------- images

TEST_F(StandardControlsTest, ImageDrawsAtOwnSizeFromTopLeftUnlessStretched) {
  // The control of 40 x 20 is larger than the picture of 8 x 4, so drawing at own size leaves part
  // of it empty.
  auto* image = Make<TImage>(Form(), &Form(), 10, 10, 40, 20);
  image->SetPicture(TwoHalves(8, 4));
  QImage img = Grab(Form());
  // At own size red covers columns 10 to 13 and blue 14 to 17, in rows 10 to 13; the two samples
  // are the picture's first and last pixel.
  EXPECT_EQ(img.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(17, 13), qRgb(0, 0, 255));
  EXPECT_EQ(img.pixel(30, 20), PixelOf(clBlack));  // beyond the picture: the form shows

  // Stretched, each half is 20 wide: red covers columns 10 to 29 and blue 30 to 49, down to row
  // 29.
  image->SetStretch(true);
  // A grab is a snapshot, so a new one is needed after the property change.
  img = Grab(Form());
  EXPECT_EQ(img.pixel(12, 28), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(47, 28), qRgb(0, 0, 255));
  EXPECT_EQ(img.pixel(40, 10), qRgb(0, 0, 255));
}

TEST_F(StandardControlsTest, ImagePlacementModes) {
  struct Case {
    const char* name;
    bool stretch, center, proportional;
    int pictureW, pictureH;
    // Where the picture lands within a control of 80 x 50, as left, top, right and bottom.
    TRect dest;
  } cases[] = {
      {"ownSize", false, false, false, 20, 10, {0, 0, 20, 10}},
      {"centred", false, true, false, 20, 10, {30, 20, 50, 30}},
      {"stretched", true, false, false, 20, 10, {0, 0, 80, 50}},
      {"proportionalWide", true, false, true, 20, 10, {0, 0, 80, 40}},
      {"proportionalTall", true, true, true, 10, 20, {27, 0, 52, 50}},
      {"proportionalShrinksOnly", false, false, true, 160, 40, {0, 0, 80, 20}},
      {"proportionalSmallStays", false, false, true, 20, 10, {0, 0, 20, 10}},
  };
  auto* image = Make<TImage>(Form(), &Form(), 0, 0, 80, 50);
  // One control serves all cases, so each case sets the three flags and the picture; otherwise a
  // flag left from the case before would change the result.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetStretch(c.stretch);
    image->SetCenter(c.center);
    image->SetProportional(c.proportional);
    image->SetPicture(TwoHalves(c.pictureW, c.pictureH));
    EXPECT_TRUE(SameRect(image->DestRect(), c.dest));
  }
}

TEST_F(StandardControlsTest, ImageAutoSizeFollowsThePicture) {
  auto* image = Make<TImage>(Form(), &Form(), 5, 6, 100, 100);
  // Switched on before the picture is set, so it is the new picture that has to trigger the
  // resizing.
  image->SetAutoSize(true);
  image->SetPicture(TwoHalves(30, 12));
  // The top-left corner stays at 5,6 and the size becomes the picture's: 5 + 30 = 35 and 6 + 12 =
  // 18.
  EXPECT_TRUE(SameRect(Bounds(*image), TRect{5, 6, 35, 18}));
}

TEST_F(StandardControlsTest, ImageLoadsBuiltInPicturesAndRejectsMissingOnes) {
  auto* image = Make<TImage>(Form(), &Form(), 0, 0, 78, 51);
  // A path that starts with ":/" names a Qt resource built into the executable, so this does not
  // depend on the working directory.
  image->LoadPicture(":/forms/star.png");
  EXPECT_EQ(image->Picture().size(), QSize(78, 51));
  // Written as try and catch instead of EXPECT_THROW because the message is checked too: it has to
  // name the picture that could not be loaded.
  try {
    image->LoadPicture(":/forms/no_such_picture.png");
    // FAIL returns from the test, so the check after the catch block does not run when no
    // exception came.
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("no_such_picture.png"), std::string::npos);
  }
  EXPECT_EQ(image->Picture().size(), QSize(78, 51));  // the old picture stays
}

TEST_F(StandardControlsTest, TransparentImageLeavesItsBackgroundColourUndrawn) {
  QImage picture(6, 6, QImage::Format_RGB32);
  picture.fill(Qt::green);  // the bottom-left pixel's colour is the transparent one
  // One pixel of another colour shows that the transparency takes away the background colour and
  // not the whole picture.
  picture.setPixel(2, 2, qRgb(255, 255, 0));
  auto* image = Make<TImage>(Form(), &Form(), 0, 0, 6, 6);
  image->SetPicture(picture);
  // First the opaque drawing: the green is there, so its absence below comes from SetTransparent.
  EXPECT_EQ(Grab(Form()).pixel(0, 0), qRgb(0, 255, 0));
  image->SetTransparent(true);
  const QImage img = Grab(Form());
  EXPECT_EQ(img.pixel(0, 0), PixelOf(clBlack));
  EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 0));
}

// ----------------------------------------------------------------- shapes

TEST_F(StandardControlsTest, ShapeBrushStyleSwitchesBetweenOutlineAndFilledCell) {
  // The cell covers columns 10 to 29 and rows 10 to 24, which makes (29,24) its last pixel and
  // (30,25) the first one diagonally outside.
  auto* cell = Make<TShape>(Form(), &Form(), 10, 10, 20, 15);
  cell->Pen().SetColor(clTeal);
  cell->Brush().SetColor(clWhite);
  // The style must come after the colour, because setting a brush's colour turns a clear brush
  // solid again.
  cell->Brush().SetStyle(bsClear);
  QImage img = Grab(Form());
  EXPECT_EQ(img.pixel(10, 10), PixelOf(clTeal));
  EXPECT_EQ(img.pixel(29, 24), PixelOf(clTeal));
  EXPECT_EQ(img.pixel(20, 17), PixelOf(clBlack));  // the form shows through
  EXPECT_EQ(img.pixel(30, 25), PixelOf(clBlack));  // outside the bounds

  // Neither colour is set again: the style change alone must repaint the cell and bring back the
  // white given earlier.
  cell->Brush().SetStyle(bsSolid);
  img = Grab(Form());
  EXPECT_EQ(img.pixel(20, 17), PixelOf(clWhite));
  // The outline is one pixel wide, so the filling starts at (11,11), directly inside it.
  EXPECT_EQ(img.pixel(11, 11), PixelOf(clWhite));
  EXPECT_EQ(img.pixel(10, 17), PixelOf(clTeal));

  cell->Pen().SetColor(clRed);
  // Changing just the pen's colour has to repaint the shape as well.
  EXPECT_EQ(Grab(Form()).pixel(10, 17), PixelOf(clRed));
}

TEST_F(StandardControlsTest, ClearShapeAlignedToTheFormFramesIt) {
  // Made before the frame and lying inside it, to show that the later shape does not paint over
  // this panel.
  Make<TPanel>(Form(), &Form(), 100, 100, 50, 50)->SetColor(clNavy);
  auto* frame = Make<TShape>(Form(), &Form(), 0, 0, 10, 10);
  frame->SetAlign(alClient);
  frame->Brush().SetStyle(bsClear);
  frame->Pen().SetColor(clGray);
  const QImage img = Grab(Form());
  // The form's area is 400 x 300, so the frame lies in column 0, column 399 and row 299.
  EXPECT_EQ(img.pixel(0, 150), PixelOf(clGray));
  EXPECT_EQ(img.pixel(399, 150), PixelOf(clGray));
  EXPECT_EQ(img.pixel(200, 299), PixelOf(clGray));
  // Inside the frame the black form shows, as the brush is clear.
  EXPECT_EQ(img.pixel(200, 150), PixelOf(clBlack));
  EXPECT_EQ(img.pixel(120, 120), PixelOf(clNavy));  // windowed siblings lie above the shape
}

TEST_F(StandardControlsTest, EllipseLeavesTheCornersFree) {
  auto* shape = Make<TShape>(Form(), &Form(), 0, 0, 40, 30);
  // The bounds stay a 40 x 30 rectangle; the other shape changes just what is painted within them.
  shape->SetShape(stEllipse);
  shape->Brush().SetColor(clYellow);
  const QImage img = Grab(Form());
  EXPECT_EQ(img.pixel(20, 15), PixelOf(clYellow));
  // The ellipse touches the middle of the sides, so pixels next to two opposite corners must still
  // show the form.
  EXPECT_EQ(img.pixel(1, 1), PixelOf(clBlack));
  EXPECT_EQ(img.pixel(38, 28), PixelOf(clBlack));
}

TEST_F(StandardControlsTest, BrushColourMakesAClearBrushSolid) {
  TControlBrush brush;
  // Counts the notifications, on which a control would base its repainting.
  int changes = 0;
  brush.OnChange = [&] { ++changes; };
  // The first notification: the style goes from solid to clear.
  brush.SetStyle(bsClear);
  brush.SetColor(clWhite);  // the colour it had: still a change, the brush fills again
  EXPECT_EQ(brush.Style(), bsSolid);
  EXPECT_EQ(changes, 2);
  // Now the brush is solid and already has this colour, so nothing changes and no further
  // notification may follow.
  brush.SetColor(clWhite);
  EXPECT_EQ(changes, 2);
}

// ----------------------------------------------------------------- bevels

TEST_F(StandardControlsTest, BevelShapesAndStyles) {
  struct Case {
    const char* name;
    TBevelShape shape;
    TBevelStyle style;
    // For a box the two colours lie on opposite sides; for a line or a frame they are neighbouring
    // pixels.
    QPoint first, second, untouched;  // pixels in the first colour, the second, none
  } cases[] = {
      {"loweredBox", bsBox, bsLowered, {10, 0}, {10, 9}, {10, 5}},
      {"raisedBox", bsBox, bsRaised, {0, 5}, {19, 5}, {10, 5}},
      {"topLine", bsTopLine, bsLowered, {10, 0}, {10, 1}, {10, 2}},
      {"bottomLine", bsBottomLine, bsLowered, {10, 8}, {10, 9}, {10, 7}},
      {"leftLine", bsLeftLine, bsRaised, {0, 5}, {1, 5}, {2, 5}},
      {"rightLine", bsRightLine, bsLowered, {18, 5}, {19, 5}, {17, 5}},
      {"frame", bsFrame, bsLowered, {0, 5}, {1, 5}, {10, 5}},
  };
  auto* bevel = Make<TBevel>(Form(), &Form(), 0, 0, 20, 10);
  // The same bevel is changed from case to case, so a setter that failed to repaint would leave
  // the shape before it in the picture.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bevel->SetShape(c.shape);
    bevel->SetStyle(c.style);
    // Lowered puts the shadow first and the highlight second; raised swaps them, and the positions
    // in the table stay the same.
    const TColor first = c.style == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor second = c.style == bsLowered ? clBtnHighlight : clBtnShadow;
    const QImage img = Grab(Form());
    EXPECT_EQ(img.pixel(c.first), PixelOf(first));
    EXPECT_EQ(img.pixel(c.second), PixelOf(second));
    EXPECT_EQ(img.pixel(c.untouched), PixelOf(clBlack));
  }
  // A spacer paints nothing, so its corner, which lies on the outline of a box or a frame, keeps
  // the form's black.
  bevel->SetShape(bsSpacer);
  EXPECT_EQ(Grab(Form()).pixel(0, 0), PixelOf(clBlack));
}

// ------------------------------------------------------------- screenshot

// A form holding one of every standard control, saved for a look.
TEST_F(StandardControlsTest, SavesAPictureOfEveryControl) {
  Form().SetColor(clBtnFace);
  // The outer bevel is left at its default; just the inner one is chosen here.
  auto* raised = Make<TPanel>(Form(), &Form(), 8, 8, 180, 60);
  raised->SetCaption("TPanel raised");
  raised->SetBevelInner(bvLowered);
  raised->SetBevelWidth(2);
  auto* lowered = Make<TPanel>(Form(), &Form(), 196, 8, 196, 60);
  lowered->SetBevelOuter(bvLowered);
  lowered->SetColor(clBlack);
  // The zero size does not matter, as the client alignment on the next line gives the panel its
  // bounds.
  auto* inner = Make<TPanel>(Form(), lowered, 0, 0, 0, 0);
  inner->SetAlign(alClient);
  inner->SetColor(clNavy);
  inner->SetBevelOuter(bvNone);
  inner->Font().SetColor(clWhite);
  inner->SetCaption("alClient in lowered");
  auto* image = Make<TImage>(Form(), &Form(), 8, 76, 78, 51);
  image->LoadPicture(":/forms/star.png");
  auto* stretched = Make<TImage>(Form(), &Form(), 94, 76, 120, 51);
  stretched->SetStretch(true);
  stretched->LoadPicture(":/forms/night_city.png");
  for (int i = 0; i < 4; ++i) {
    // The four cells form a 2 x 2 grid: i % 2 is the column and i / 2 the row, so i = 3 lands at
    // 222 + 40 = 262 and 76 + 26 = 102.
    auto* cell = Make<TShape>(Form(), &Form(), 222 + (i % 2) * 40, 76 + (i / 2) * 26, 40, 26);
    cell->Pen().SetColor(clTeal);
    cell->Brush().SetColor(clWhite);
    // Just the second cell, top right, is filled. The style again follows the colour, which would
    // otherwise make the brush solid.
    cell->Brush().SetStyle(i == 1 ? bsSolid : bsClear);
  }
  auto* ellipse = Make<TShape>(Form(), &Form(), 310, 76, 80, 51);
  ellipse->SetShape(stEllipse);
  ellipse->Brush().SetColor(clYellow);
  auto* box = Make<TBevel>(Form(), &Form(), 8, 136, 120, 20);
  box->SetShape(bsFrame);
  auto* line = Make<TBevel>(Form(), &Form(), 136, 140, 120, 6);
  line->SetShape(bsTopLine);
  auto* button = Make<TButton>(Form(), &Form(), 264, 134, 75, 25);
  button->SetCaption("TButton");
  auto* combo = Make<TComboBox>(Form(), &Form(), 8, 166, 132, 19);
  combo->SetStyle(csDropDownList);
  combo->SetColor(16448250);
  combo->Font().SetColor(clNavy);
  combo->Items().Add("LOAD-all");
  combo->Items().Add("JPEG");
  combo->SetItemIndex(0);
  auto* progress = Make<TProgressBar>(Form(), &Form(), 150, 166, 120, 18);
  progress->SetSmooth(true);
  progress->SetMax(4);
  // Set after the maximum, so the bar stands at 3 of 4, three quarters full.
  progress->SetPosition(3);
  auto* sliderWindow = Make<TPanel>(Form(), &Form(), 284, 170, 66, 6);
  sliderWindow->SetBevelOuter(bvNone);
  sliderWindow->SetColor(clBlack);
  // The slider is larger than its parent and starts at a negative position: of its 76 x 10 pixels
  // the panel shows 66 x 6, cutting 5 off either end, 3 above and 1 below.
  auto* slider = Make<TTrackBar>(Form(), sliderWindow, -5, -3, 76, 10);
  slider->SetMin(330);
  slider->SetMax(768);
  // The position follows both limits, so it falls inside the range of 330 to 768.
  slider->SetPosition(600);
  slider->SetThumbLength(9);
  slider->SetTickStyle(tsNone);
  auto* body = Make<TPanel>(Form(), &Form(), 8, 196, 384, 96);
  body->SetBevelOuter(bvNone);
  body->SetColor(clBlack);
  // The height of 0 is replaced by the left alignment; the width of 120 is kept and fixes where
  // the splitter stands.
  auto* pane = Make<TPanel>(Form(), body, 0, 0, 120, 0);
  pane->SetAlign(alLeft);
  pane->SetColor(0x480000);
  pane->SetBevelOuter(bvNone);
  // Its Left of 120 puts the splitter directly to the right of the pane, which is 120 wide.
  auto* splitter = Make<TSplitter>(Form(), body, 120, 0, 2, 0);
  splitter->SetColor(5570560);
  auto* rest = Make<TPanel>(Form(), body, 0, 0, 0, 0);
  // The client part gets what pane and splitter leave of the 384 pixels: 384 - 120 - 2 = 262.
  rest->SetAlign(alClient);
  rest->SetBevelOuter(bvLowered);
  rest->SetColor(clBlack);

  // Lets pending layout and paint events run, so that the picture shows the finished form.
  QApplication::processEvents();
  // RGB32 reads back opaque pixels, which can be compared with PixelOf directly.
  const QImage img = testing_support::SaveScreenshot(Form().Widget(), "standard_controls").convertToFormat(QImage::Format_RGB32);
  // The folder macro has to expand to a string literal, since it is joined with the file name at
  // compile time.
  ASSERT_TRUE(QFile::exists(ORVANTA_TEST_OUTPUT_DIR "/standard_controls.png"));
  EXPECT_EQ(img.size(), QSize(400, 300));
  // The splitter's colour stands between the pane and the rest.
  EXPECT_EQ(img.pixel(8 + 121, 240), PixelOf(5570560));
  EXPECT_EQ(img.pixel(8 + 100, 240), PixelOf(0x480000));
}

}  // namespace
