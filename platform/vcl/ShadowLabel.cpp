/*
 * Paints the caption twice, the shadow first so that the caption covers it where they overlap, and
 * enlarges the text extent to make room for both.
 */
#include "platform/vcl/ShadowLabel.h"

#include <QPainter>
#include <cstdlib>

#include "platform/vcl/Graphics.h"

// While the base constructor runs, virtual calls don't reach this class's TextExtent, so the
// bounds are fitted again here.
TShadowLabel::TShadowLabel(TComponent* owner) : TLabel(owner) { AdjustBounds(); }

void TShadowLabel::SetShadowColor(TColor color) {
  if (shadowColor_ == color) return;
  shadowColor_ = color;
  Invalidate();
}

void TShadowLabel::SetShadowOffset(int offset) {
  if (shadowOffset_ == offset) return;
  shadowOffset_ = offset;
  AdjustBounds();
  Invalidate();
}

QSize TShadowLabel::TextExtent() const {
  // The sign only sets the shadow's direction: -3 needs 3 more pixels each way, as 3 does.
  const int offset = std::abs(shadowOffset_);
  return TLabel::TextExtent() + QSize(offset, offset);
}

void TShadowLabel::Paint() {
  QPainter* p = Canvas().Painter();
  if (!p) return;
  PaintBackground(*p);
  // The caption keeps the label's whole area, the shadow lies offset from it.
  const QRect box(0, 0, Width(), Height());
  PaintText(*p, box.translated(shadowOffset_, shadowOffset_), ToQColor(shadowColor_));
  const QColor color = Enabled() ? ToQColor(Font().Color()) : ToQColor(clGrayText);
  PaintText(*p, box, color);
}
