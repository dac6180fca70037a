// Labels and shadow labels on a real form: the size that AutoSize gives,
// where the caption lands for each alignment and layout, what a label of
// fixed size does with text too long for it, the background, the
// accelerator marks, and the shadow copy.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <memory>
#include <string>

#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShadowLabel.h"
#include "tests/support/ControlTesting.h"

namespace {

using fixtures::InkBox;
using fixtures::IsInk;

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = fixtures::ShownForm(640, 200);
    ASSERT_TRUE(form_);
    panel_ = new TPanel(form_.get());
    panel_->SetParent(form_.get());
    panel_->SetBounds(0, 0, 640, 200);
    panel_->SetBevelOuter(bvNone);
    panel_->SetColor(clBlack);
  }

  template <class T>
  T* NewLabel(const std::string& caption, int left = 10, int top = 10) {
    auto* label = new T(form_.get());
    label->SetParent(panel_);
    label->SetLeft(left);
    label->SetTop(top);
    label->Font().SetName("ＭＳ Ｐゴシック");
    label->Font().SetSize(12);
    label->Font().SetColor(clWhite);
    label->SetCaption(caption);
    return label;
  }

  // The label as it shows on its parent's surface (a transparent label's
  // widget alone has no background).
  QImage OnSurface(const TControl& label) const {
    return fixtures::Grab(*panel_).copy(label.Left(), label.Top(), label.Width(), label.Height());
  }

  std::unique_ptr<TForm> form_;
  TPanel* panel_ = nullptr;
};

TEST_F(LabelTest, AutoSizeFollowsTheText) {
  auto* label = NewLabel<TLabel>("Files");
  const QFontMetrics fm(label->Font().ToQFont());
  EXPECT_EQ(label->Width(), fm.horizontalAdvance("Files"));
  EXPECT_EQ(label->Height(), fm.height());
  label->SetCaption("99999 Files");
  EXPECT_EQ(label->Width(), fm.horizontalAdvance("99999 Files"));
  label->Font().SetSize(20);
  EXPECT_EQ(label->Width(), QFontMetrics(label->Font().ToQFont()).horizontalAdvance("99999 Files"));
  EXPECT_EQ(label->Height(), QFontMetrics(label->Font().ToQFont()).height());
  // "&&" shows one &, "&F" shows F.
  label->Font().SetSize(12);
  label->SetCaption("A&&B &File");
  EXPECT_EQ(label->Width(), fm.horizontalAdvance("A&B File"));

  // A right-justified label keeps its right edge.
  auto* right = NewLabel<TLabel>("x", 100, 40);
  right->SetAlignment(taRightJustify);
  const int rightEdge = right->Left() + right->Width();
  right->SetCaption("much longer");
  EXPECT_EQ(right->Left() + right->Width(), rightEdge);

  // Fixed size: nothing moves; word wrap: the height grows with the lines.
  auto* fixed = NewLabel<TLabel>("", 10, 80);
  fixed->SetAutoSize(false);
  fixed->SetBounds(10, 80, 60, 12);
  fixed->SetCaption("a caption far longer than the label");
  EXPECT_EQ(fixed->Width(), 60);
  EXPECT_EQ(fixed->Height(), 12);
  fixed->SetWordWrap(true);
  fixed->SetAutoSize(true);
  EXPECT_EQ(fixed->Width(), 60);
  EXPECT_GE(fixed->Height(), 3 * fm.height());
}

TEST_F(LabelTest, TheCaptionLandsWhereAlignmentAndLayoutSay) {
  const QRgb white = fixtures::PixelOf(clWhite);
  const struct {
    const char* name;
    TAlignment alignment;
    TTextLayout layout;
  } cases[] = {
      {"top left", taLeftJustify, tlTop},      {"centre", taCenter, tlCenter},
      {"bottom right", taRightJustify, tlBottom}, {"top centre", taCenter, tlTop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* label = NewLabel<TLabel>("Page");
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 120, 40);
    label->SetAlignment(c.alignment);
    label->SetLayout(c.layout);
    const QRect ink = InkBox(fixtures::Grab(*label), white);
    ASSERT_FALSE(ink.isEmpty());
    const int leftRoom = ink.left(), rightRoom = 119 - ink.right();
    const int topRoom = ink.top(), bottomRoom = 39 - ink.bottom();
    switch (c.alignment) {
      case taLeftJustify: EXPECT_LT(leftRoom, 4); break;
      case taCenter: EXPECT_NEAR(leftRoom, rightRoom, 3); break;
      case taRightJustify: EXPECT_LT(rightRoom, 4); break;
    }
    switch (c.layout) {
      case tlTop: EXPECT_LT(topRoom, 6); EXPECT_GT(bottomRoom, 20); break;
      case tlCenter: EXPECT_NEAR(topRoom, bottomRoom, 4); break;
      case tlBottom: EXPECT_LT(bottomRoom, 6); EXPECT_GT(topRoom, 20); break;
    }
    delete label;
  }
}

TEST_F(LabelTest, AFixedLabelCutsLongTextAtItsRightEdgeWithoutAnEllipsis) {
  const std::string text = "C:/Photos/Holiday/a_rather_long_file_name.jpg";
  for (bool shadow : {false, true}) {
    SCOPED_TRACE(shadow ? "shadow label" : "label");
    TLabel* narrow = shadow ? NewLabel<TShadowLabel>(text, 10, 10) : NewLabel<TLabel>(text, 10, 10);
    TLabel* wide = shadow ? NewLabel<TShadowLabel>(text, 10, 40) : NewLabel<TLabel>(text, 10, 40);
    narrow->SetAutoSize(false);
    narrow->SetBounds(10, 10, 80, 12);
    ASSERT_GT(wide->Width(), 200);
    const QImage cut = fixtures::Grab(*narrow);
    const QImage whole = fixtures::Grab(*wide);
    // The narrow label shows exactly the first columns of the whole text,
    // with ink up to its last columns.
    EXPECT_EQ(cut.copy(0, 0, 80, 12), whole.copy(0, 0, 80, 12));
    EXPECT_FALSE(InkBox(cut.copy(72, 0, 8, 12), fixtures::PixelOf(clWhite)).isEmpty());
    delete narrow;
    delete wide;
  }
}

TEST_F(LabelTest, AnOpaqueLabelFillsWithItsParentsColourUntilItHasItsOwn) {
  panel_->SetColor(clNavy);
  auto* label = NewLabel<TLabel>("   ");
  EXPECT_EQ(fixtures::Grab(*label).pixel(1, 1), fixtures::PixelOf(clNavy));
  label->SetColor(clMaroon);
  EXPECT_EQ(fixtures::Grab(*label).pixel(1, 1), fixtures::PixelOf(clMaroon));
  // A transparent label leaves the parent's surface as it is.
  label->SetTransparent(true);
  const QImage onPanel = fixtures::Grab(*panel_);
  EXPECT_EQ(onPanel.pixel(label->Left() + 1, label->Top() + 1), fixtures::PixelOf(clNavy));
  // Disabled text is grey.
  auto* disabled = NewLabel<TLabel>("Off", 10, 60);
  disabled->SetEnabled(false);
  const QImage grey = fixtures::Grab(*disabled);
  EXPECT_TRUE(InkBox(grey, fixtures::PixelOf(clWhite)).isEmpty());
  EXPECT_FALSE(InkBox(grey, fixtures::PixelOf(clGrayText)).isEmpty());
}

TEST_F(LabelTest, TheShadowLiesUnderTheCaptionByTheOffsetInItsColour) {
  const QRgb white = fixtures::PixelOf(clWhite);
  for (int offset : {1, 2, 3}) {
    SCOPED_TRACE(offset);
    auto* label = NewLabel<TShadowLabel>("ORVANTA Ver.2.2");
    label->Font().SetSize(16);
    label->SetTransparent(true);
    label->SetShadowColor(clRed);
    label->SetShadowOffset(offset);
    const QImage image = OnSurface(*label);
    const QRect text = InkBox(image, white);
    const QRect shadow = InkBox(image, fixtures::PixelOf(clRed));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    EXPECT_EQ(shadow.bottomRight(), text.bottomRight() + QPoint(offset, offset));
    EXPECT_GE(shadow.top(), text.top());
    // AutoSize makes room for the shadow.
    const QFontMetrics fm(label->Font().ToQFont());
    EXPECT_EQ(label->Width(), fm.horizontalAdvance("ORVANTA Ver.2.2") + offset);
    EXPECT_EQ(label->Height(), fm.height() + offset);
    delete label;
  }
  // The default shadow is black, one pixel down and right.
  TShadowLabel plain(nullptr);
  EXPECT_EQ(plain.ShadowColor(), clBlack);
  EXPECT_EQ(plain.ShadowOffset(), 1);
}

}  // namespace
