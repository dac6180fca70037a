/*
 * Paints a button from the outside in: optional frame, face, bevel, then the caption with its
 * copies. Sunk picks the colour set, turns the bevel's light round and shifts the caption. Click
 * can hold the button in that sunk state while the handler runs, by way of clickDown_.
 */
#include "platform/vcl/ShineSpeedButton.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include "platform/vcl/Frame3D.h"
#include "platform/vcl/Graphics.h"

namespace {

constexpr TColor kFrameColor = 0x202020;

}  // namespace

TShineSpeedButton::TShineSpeedButton(TComponent* owner) : TSpeedButton(owner) {
  pressedColors_.Color = clGray;
  pressedColors_.GradColor = clSilver;
  pressedColors_.GradVertical = true;
  activeFont_.SetStyle({fsBold});
  activeFont_.OnChange = [this] { Invalidate(); };
}

void TShineSpeedButton::SetColors(const TShineColors& colors) {
  colors_ = colors;
  Invalidate();
}

void TShineSpeedButton::SetPressedColors(const TShineColors& colors) {
  pressedColors_ = colors;
  Invalidate();
}

void TShineSpeedButton::SetFontHighlight(TColor color) {
  fontHighlight_ = color;
  Invalidate();
}

void TShineSpeedButton::SetFontShadow(TColor color) {
  fontShadow_ = color;
  Invalidate();
}

void TShineSpeedButton::SetFrameType(TFrameType type) {
  frameType_ = type;
  Invalidate();
}

void TShineSpeedButton::Click() {
  if (!clickDownHook_) {
    TSpeedButton::Click();
    return;
  }
  // The handler may destroy the button; its widget goes with it.
  QPointer<QWidget> alive = Widget();
  // Sunk reports true from here on, and the repaint shows it before the handler starts.
  clickDown_ = true;
  Repaint();
  try {
    TSpeedButton::Click();
  } catch (...) {
    // The flag is put back before the exception goes on, or the button would stay drawn pressed; a
    // destroyed button must not be touched.
    if (alive) {
      clickDown_ = false;
      Repaint();
    }
    throw;
  }
  if (!alive) return;
  clickDown_ = false;
  Repaint();
}

// Shrinks `r` by the enclosing frame, so that the face, the bevel and the caller's caption box all
// lie inside it.
void TShineSpeedButton::PaintFace(QPainter& p, QRect& r, const TShineColors& colors, bool sunk) const {
  if (frameType_ == ftEnclosedFrame) {
    p.setPen(ToQColor(kFrameColor));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines one pixel beyond the given width and height, so an 80 by 24 face is
    // passed as 79 by 23.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  if (colors.Gradation) {
    QLinearGradient gradient(r.topLeft(), colors.GradVertical ? r.bottomLeft() : r.topRight());
    gradient.setColorAt(0, ToQColor(colors.Color));
    gradient.setColorAt(1, ToQColor(colors.GradColor));
    p.fillRect(r, gradient);
  } else {
    p.fillRect(r, ToQColor(colors.Color));
  }
  // Lit from the top left at rest; the other way round while sunk.
  TRect ring = Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  vcl::Frame3D(p, ring, sunk ? colors.Shadow : colors.Highlight, sunk ? colors.Highlight : colors.Shadow, 1);
}

void TShineSpeedButton::PaintCaption(QPainter& p, const QRect& box, const TShineColors& colors) {
  // Only the active font's style and colour differ by state; the caption's box stays the same.
  const TFont& font = MouseInControl() ? activeFont_ : Font();
  const QFont qfont = font.ToQFont();
  const vcl::CaptionFormat format = CentredCaption();
  if (!Enabled()) {
    // Greyed and engraved into the face.
    vcl::DrawCaption(p, box.translated(1, 1), Caption(), qfont, ToQColor(colors.Highlight), format);
    vcl::DrawCaption(p, box, Caption(), qfont, ToQColor(clGray), format);
    return;
  }
  // Both copies go down before the caption so that it stays on top. A disabled button has returned
  // by now and shows neither.
  if (fontHighlight_ != clNone)
    vcl::DrawCaption(p, box.translated(-1, -1), Caption(), qfont, ToQColor(fontHighlight_), format);
  if (fontShadow_ != clNone)
    vcl::DrawCaption(p, box.translated(1, 1), Caption(), qfont, ToQColor(fontShadow_), format);
  vcl::DrawCaption(p, box, Caption(), qfont, ToQColor(font.Color()), format);
}

void TShineSpeedButton::Paint() {
  QPainter* p = Canvas().Painter();
  if (!p) return;
  const bool sunk = Sunk();
  const TShineColors& colors = sunk ? pressedColors_ : colors_;
  QRect r(0, 0, Width(), Height());
  PaintFace(*p, r, colors, sunk);
  // Keeps the caption off the bevel: an 80 by 24 button without the enclosing frame gets a box of
  // 78 by 22 at 1, 1, or at 2, 2 while sunk.
  QRect box = r.adjusted(1, 1, -1, -1);
  if (sunk) box.translate(1, 1);
  PaintCaption(*p, box, colors);
}
