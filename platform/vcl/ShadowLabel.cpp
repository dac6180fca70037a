#include "platform/vcl/ShadowLabel.h"

#include <QPainter>
#include <cstdlib>

#include "platform/vcl/Graphics.h"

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
  const int offset = std::abs(shadowOffset_);
  return TLabel::TextExtent() + QSize(offset, offset);
}

void TShadowLabel::Paint() {
  QPainter* p = Canvas().Painter();
  if (!p) return;
  PaintBackground(*p);
  // The caption and its shadow share the label, the shadow taking the
  // offset's room on the far side.
  const int offset = shadowOffset_;
  const int room = std::abs(offset);
  QRect box(0, 0, Width() - room, Height() - room);
  if (offset < 0) box.translate(room, room);
  PaintText(*p, box.translated(offset, offset), ToQColor(shadowColor_));
  const QColor color = Enabled() ? ToQColor(Font().Color()) : ToQColor(clGrayText);
  PaintText(*p, box, color);
}
