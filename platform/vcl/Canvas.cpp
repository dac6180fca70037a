/*
 * Turns the current Brush, Pen and Font into Qt painter state at the moment of each drawing call,
 * so a change to these public fields shows from the next call on. Attach supplies the painter;
 * while it is null nothing is painted, but text can still be measured, since that needs only the
 * font. MoveTo and LineTo share a current position, and Handle copies the same state into the
 * device context.
 */
#include "platform/vcl/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/vcl/Graphics.h"

namespace {

Qt::PenStyle ToQtPenStyle(TPenStyle style) {
  switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

}  // namespace

void TCanvas::Attach(QPainter* painter) {
  painter_ = painter;
  dc_.painter = painter;
}

void TCanvas::ApplyPen() {
  QPen pen(ToQColor(Pen.Color));
  pen.setStyle(ToQtPenStyle(Pen.Style));
  // A width of 1 or less becomes a cosmetic pen, one device pixel wide whatever the painter's
  // scale; a width of 3 is passed on and scales with the painter.
  pen.setWidth(Pen.Width <= 1 ? 0 : Pen.Width);
  pen.setCosmetic(Pen.Width <= 1);
  painter_->setPen(pen);
}

void TCanvas::FillRect(const TRect& r) {
  if (!painter_ || Brush.Style == bsClear) return;
  if (r.right <= r.left || r.bottom <= r.top) return;
  painter_->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), ToQColor(Brush.Color));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (!painter_ || right <= left || bottom <= top) return;
  if (Brush.Style != bsClear) FillRect(TRect{left, top, right, bottom});
  if (Pen.Style == psClear) return;
  ApplyPen();
  painter_->setBrush(Qt::NoBrush);
  // Qt's outline reaches one pixel past the rectangle's size, hence the extra -1: for 0, 0, 10, 10
  // the 9 by 9 rectangle puts a thin outline on pixels 0 and 9.
  painter_->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int rx, int ry) {
  if (!painter_ || right <= left || bottom <= top) return;
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, true);
  if (Pen.Style == psClear) painter_->setPen(Qt::NoPen); else ApplyPen();
  painter_->setBrush(Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(Brush.Color)));
  // The half pixel centres a thin outline on the pixels. rx and ry are whole corner diameters and
  // Qt wants radii, so 10 becomes 5.
  painter_->drawRoundedRect(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1), rx / 2.0, ry / 2.0);
  painter_->restore();
}

void TCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
  if (painter_ && Pen.Style != psClear) {
    ApplyPen();
    painter_->drawLine(penX_, penY_, x, y);
  }
  // The position advances even when nothing was drawn, so the next segment still starts at the
  // right place.
  penX_ = x;
  penY_ = y;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (!painter_) return;
  const QFont f = Font.ToQFont();
  painter_->setFont(f);
  const QFontMetrics fm(f);
  const QString s = QString::fromStdString(text);
  if (Brush.Style != bsClear)
    painter_->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(Brush.Color));
  painter_->setPen(ToQColor(Font.Color()));
  // y is the top of the text while Qt expects the baseline, so the ascent is added.
  painter_->drawText(x, y + fm.ascent(), s);
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(Font.ToQFont()).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string& text) const {
  (void)text;
  return QFontMetrics(Font.ToQFont()).height();
}

void TCanvas::Draw(int x, int y, const QImage& image) {
  if (painter_ && !image.isNull()) painter_->drawImage(x, y, image);
}

void TCanvas::StretchDraw(const TRect& r, const QImage& image) {
  if (!painter_ || image.isNull()) return;
  painter_->save();
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter_->drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), image);
  painter_->restore();
}

HDC TCanvas::Handle() {
  // The pointer returned leads to one member, which the next call overwrites.
  dc_.painter = painter_;
  dc_.font = Font.ToQFont();
  dc_.textColor = ColorToRGB(Font.Color());
  dc_.backColor = ColorToRGB(Brush.Color);
  dc_.backMode = Brush.Style == bsClear ? win::TRANSPARENT : win::OPAQUE;
  return &dc_;
}
