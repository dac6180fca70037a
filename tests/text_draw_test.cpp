// Text drawing on a device context: colours, background, clipping, line and
// word breaks, tabs, prefixes, alignment and measuring, read back from the
// pixels of an image.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/win/DeviceContext.h"
#include "platform/win/TextDraw.h"
#include "tests/support/ControlTesting.h"

namespace {

constexpr QRgb kPaper = 0xFFFFFFFF;                  // white image
constexpr COLORREF kInk = 0x00FF0000;                // blue, as 0x00BBGGRR
constexpr QRgb kInkRgb = 0xFF0000FF;
constexpr COLORREF kBack = 0x0000FF00;               // green
constexpr QRgb kBackRgb = 0xFF00FF00;

QGuiApplication* App() {
  static int argc = 1;
  static char name[] = "text_draw_test";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QGuiApplication> app(new QGuiApplication(argc, argv));
  return app.get();
}

// The bounding box of every pixel that is not `except`; empty when none.
QRect InkBox(const QImage& image, QRgb except) {
  return fixtures::BoxOf(image, [except](QRgb p) { return p != except; });
}

int CountPixels(const QImage& image, QRgb colour, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == colour) ++n;
  return n;
}

class TextDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { App(); }

  void SetUp() override {
    font_ = QFont("IPAPGothic");
    font_.setPixelSize(12);
    // Unblended glyph pixels, so that colours can be compared exactly.
    font_.setStyleStrategy(QFont::NoAntialias);
    ASSERT_EQ(QFontInfo(font_).family(), "IPAPGothic");
  }

  // Draws into a fresh white 200 x 100 image and returns it.
  QImage Draw(const std::string& text, RECT rect, UINT format, int backMode = win::TRANSPARENT,
              int* height = nullptr, int count = -1) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    win::DeviceContext dc;
    dc.painter = &painter;
    dc.font = font_;
    dc.textColor = kInk;
    dc.backColor = kBack;
    dc.backMode = backMode;
    const int h = DrawTextA(&dc, text.c_str(), count, &rect, format);
    if (height) *height = h;
    painter.end();
    return image;
  }

  RECT Measure(const std::string& text, RECT rect, UINT format) {
    win::DeviceContext dc;
    dc.font = font_;
    DrawTextA(&dc, text.c_str(), -1, &rect, format | DT_CALCRECT);
    return rect;
  }

  int LineHeight() const { return QFontMetrics(font_).height(); }
  int Advance(const char* text) const { return QFontMetrics(font_).horizontalAdvance(QString::fromUtf8(text)); }

  QFont font_;
};

TEST_F(TextDrawTest, TransparentTextIsDrawnInTheTextColourOnly) {
  int height = 0;
  const QImage image = Draw("Hello", Rect(10, 10, 190, 90), DT_WORDBREAK | DT_EXPANDTABS, win::TRANSPARENT, &height);
  EXPECT_EQ(height, LineHeight());
  const QRect ink = InkBox(image, kPaper);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GT(CountPixels(image, kInkRgb, ink), 20);
  // Every pixel is either the paper or the ink: nothing else was painted.
  EXPECT_EQ(CountPixels(image, kPaper, image.rect()) + CountPixels(image, kInkRgb, image.rect()),
            image.width() * image.height());
  // The text starts at the rectangle's top-left and stays on its first line.
  EXPECT_GE(ink.left(), 10);
  EXPECT_LT(ink.left(), 14);
  EXPECT_GE(ink.top(), 10);
  EXPECT_LT(ink.bottom(), 10 + LineHeight());
}

TEST_F(TextDrawTest, OpaqueModeFillsTheLinesBackground) {
  const QImage image = Draw("Hello", Rect(10, 10, 190, 90), 0, win::OPAQUE);
  const QRect back = InkBox(image, kPaper);
  // The line's cell: from the left edge, as wide as the text and one line high.
  EXPECT_EQ(back, QRect(10, 10, Advance("Hello"), LineHeight()));
  EXPECT_GT(CountPixels(image, kBackRgb, back), back.width() * back.height() / 2);
  EXPECT_GT(CountPixels(image, kInkRgb, back), 20);
}

TEST_F(TextDrawTest, OutputIsClippedToTheRectangleUnlessNoClip) {
  const std::string wide = "WWWWWWWWWWWWWWWW";
  const RECT box = Rect(20, 20, 60, 40);
  const QImage clipped = Draw(wide, box, DT_SINGLELINE, win::OPAQUE);
  const QRect ink = InkBox(clipped, kPaper);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(QRect(20, 20, 40, 20).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  EXPECT_EQ(ink.right(), 59);  // the text reaches the edge and is cut there

  const QImage unclipped = Draw(wide, box, DT_SINGLELINE | DT_NOCLIP, win::OPAQUE);
  EXPECT_EQ(InkBox(unclipped, kPaper).right(), 20 + Advance(wide.c_str()) - 1);
}

TEST_F(TextDrawTest, WordBreakMovesTheSecondWordToTheNextLine) {
  const int first = Advance("AAAA");
  // Wide enough for the first word, too narrow for both.
  const RECT narrow = Rect(10, 10, 10 + first + 4, 90);
  int height = 0;
  const QImage image = Draw("AAAA BBBB", narrow, DT_WORDBREAK, win::TRANSPARENT, &height);
  EXPECT_EQ(height, 2 * LineHeight());
  const QRect line1(0, 10, 200, LineHeight());
  const QRect line2(0, 10 + LineHeight(), 200, LineHeight());
  EXPECT_GT(CountPixels(image, kInkRgb, line1), 0);
  EXPECT_GT(CountPixels(image, kInkRgb, line2), 0);
  // Each line starts at the left edge.
  EXPECT_LT(InkBox(image.copy(line2), kPaper).left(), 14);

  // In a wide rectangle both words share one line.
  const QImage wide = Draw("AAAA BBBB", Rect(10, 10, 190, 90), DT_WORDBREAK, win::TRANSPARENT, &height);
  EXPECT_EQ(height, LineHeight());
  EXPECT_EQ(CountPixels(wide, kInkRgb, line2), 0);
  // Without DT_WORDBREAK nothing wraps: the second word is cut at the edge.
  Draw("AAAA BBBB", narrow, 0, win::TRANSPARENT, &height);
  EXPECT_EQ(height, LineHeight());
}

TEST_F(TextDrawTest, AWordLongerThanTheLineIsBrokenAtTheEdge) {
  const std::string word = "WWWWWWWWWW";
  const int w = Advance("WWW");
  int height = 0;
  const QImage image = Draw(word, Rect(10, 10, 10 + w, 95), DT_WORDBREAK | DT_NOCLIP, win::TRANSPARENT, &height);
  // Three W a line: 3 + 3 + 3 + 1.
  EXPECT_EQ(height, 4 * LineHeight());
  const QRect ink = InkBox(image, kPaper);
  EXPECT_LE(ink.right(), 10 + w - 1);
}

TEST_F(TextDrawTest, LineEndsBreakLinesAndDrawNothing) {
  int lf = 0, crlf = 0, cr = 0;
  const RECT box = Rect(10, 10, 190, 90);
  const QImage a = Draw("AB\nCD", box, 0, win::TRANSPARENT, &lf);
  const QImage b = Draw("AB\r\nCD", box, 0, win::TRANSPARENT, &crlf);
  Draw("AB\rCD", box, 0, win::TRANSPARENT, &cr);
  EXPECT_EQ(lf, 2 * LineHeight());
  EXPECT_EQ(crlf, 2 * LineHeight());
  EXPECT_EQ(cr, 2 * LineHeight());
  EXPECT_EQ(a, b);
  // DT_SINGLELINE keeps everything on one line, as if the line end were absent.
  int single = 0;
  EXPECT_EQ(Draw("AB\r\nCD", box, DT_SINGLELINE, win::TRANSPARENT, &single), Draw("ABCD", box, DT_SINGLELINE));
  EXPECT_EQ(single, LineHeight());
}

TEST_F(TextDrawTest, TabsExpandToEightAverageCharacterWidths) {
  const int stop = 8 * QFontMetrics(font_).averageCharWidth();
  const QImage tabbed = Draw("A\tB", Rect(10, 10, 190, 90), DT_EXPANDTABS);
  // "B" alone, drawn at the first tab stop, gives the same pixels right of it.
  const QImage b = Draw("B", Rect(10 + stop, 10, 190, 90), 0);
  EXPECT_EQ(tabbed.copy(10 + stop - 1, 0, 100, 100), b.copy(10 + stop - 1, 0, 100, 100));
  EXPECT_EQ(Measure("A\tB", Rect(0, 0, 190, 90), DT_EXPANDTABS).right, stop + Advance("B"));
}

TEST_F(TextDrawTest, AmpersandPrefixes) {
  const RECT box = Rect(10, 10, 190, 90);
  // "&&" shows one ampersand.
  EXPECT_EQ(Draw("a&&b", box, 0), Draw("a&b", box, DT_NOPREFIX));
  // "&A" shows "A" underlined: the same glyphs, plus ink below the baseline.
  const QImage marked = Draw("&Ab", box, 0);
  const QImage plain = Draw("Ab", box, DT_NOPREFIX);
  EXPECT_NE(marked, plain);
  const int baseline = 10 + QFontMetrics(font_).ascent();
  EXPECT_EQ(marked.copy(0, 0, 200, baseline), plain.copy(0, 0, 200, baseline));
  const QRect underline = InkBox(marked.copy(0, baseline, 200, 100 - baseline), kPaper);
  EXPECT_LT(underline.right() + 1, 10 + Advance("Ab"));  // under "A" only
  // With DT_NOPREFIX the ampersand itself is drawn.
  EXPECT_NE(Draw("&Ab", box, DT_NOPREFIX), plain);
}

TEST_F(TextDrawTest, AlignmentWithinTheRectangle) {
  const RECT box = Rect(10, 10, 190, 90);
  const int w = Advance("Hi");
  const int h = LineHeight();
  int height = 0;
  const QImage right = Draw("Hi", box, DT_RIGHT | DT_SINGLELINE | DT_BOTTOM, win::OPAQUE, &height);
  EXPECT_EQ(InkBox(right, kPaper), QRect(190 - w, 90 - h, w, h));
  EXPECT_EQ(height, 80);  // from the top of the rectangle to the bottom of the text
  const QImage centred = Draw("Hi", box, DT_CENTER | DT_SINGLELINE | DT_VCENTER, win::OPAQUE, &height);
  EXPECT_EQ(InkBox(centred, kPaper), QRect(10 + (180 - w) / 2, 10 + (80 - h) / 2, w, h));
  EXPECT_EQ(height, (80 - h) / 2 + h);
  // Vertical alignment needs DT_SINGLELINE.
  EXPECT_EQ(InkBox(Draw("Hi", box, DT_VCENTER, win::OPAQUE), kPaper).top(), 10);
}

TEST_F(TextDrawTest, CalcRectMeasuresWithoutDrawing) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter painter(&image);
  win::DeviceContext dc;
  dc.painter = &painter;
  dc.font = font_;
  dc.backMode = win::OPAQUE;
  RECT r = Rect(10, 10, 10 + Advance("AAAA") + 4, 90);
  const int height = DrawTextA(&dc, "AAAA BBBB", -1, &r, DT_WORDBREAK | DT_CALCRECT);
  painter.end();
  EXPECT_EQ(InkBox(image, kPaper), QRect());
  EXPECT_EQ(height, 2 * LineHeight());
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(r.bottom, 10 + 2 * LineHeight());
  EXPECT_EQ(r.right, 10 + std::max(Advance("AAAA"), Advance("BBBB")));

  // What is drawn fits the measured rectangle exactly.
  const RECT single = Measure("Hello", Rect(5, 5, 6, 6), 0);
  EXPECT_EQ(InkBox(Draw("Hello", Rect(5, 5, 6, 6), DT_NOCLIP, win::OPAQUE), kPaper),
            QRect(5, 5, single.right - single.left, single.bottom - single.top));
}

TEST_F(TextDrawTest, CountAndUtf8Bytes) {
  const RECT box = Rect(10, 10, 190, 90);
  EXPECT_EQ(Draw("Hello", box, 0, win::TRANSPARENT, nullptr, 2), Draw("He", box, 0));
  const std::string japanese = "日本語";
  EXPECT_EQ(Measure(japanese, box, 0).right, 10 + Advance("日本語"));
  EXPECT_GT(CountPixels(Draw(japanese, box, 0), kInkRgb, QRect(0, 0, 200, 100)), 20);
  int height = -1;
  const QImage empty = Draw("", box, 0, win::OPAQUE, &height);
  EXPECT_EQ(height, 0);
  EXPECT_EQ(InkBox(empty, kPaper), QRect());
}

TEST_F(TextDrawTest, OffsetRectMovesAllFourEdges) {
  RECT r = Rect(10, 20, 30, 40);
  EXPECT_TRUE(OffsetRect(&r, -3, 5));
  EXPECT_EQ(r, Rect(7, 25, 27, 45));
  EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
}

}  // namespace
