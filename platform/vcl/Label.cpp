/*
 * Draws a caption on its parent's surface and, with AutoSize, keeps the control as large as its
 * text. Changes that affect the text's extent pass through AdjustBounds, while those that affect
 * just its look ask for a repaint. Format supplies the same settings to measuring and drawing, so
 * the two agree on wrapping and accelerators.
 */
#include "platform/vcl/Label.h"

#include <QPainter>

#include "platform/vcl/Graphics.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { AdjustBounds(); }

void TLabel::SetAlignment(TAlignment alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout layout) {
  if (layout_ == layout) return;
  layout_ = layout;
  Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
  if (transparent_ == transparent) return;
  transparent_ = transparent;
  Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
  if (autoSize_ == autoSize) return;
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool wordWrap) {
  if (wordWrap_ == wordWrap) return;
  wordWrap_ = wordWrap;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetShowAccelChar(bool show) {
  if (showAccelChar_ == show) return;
  showAccelChar_ = show;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  Invalidate();
}

void TLabel::SetColor(TColor color) {
  // A colour of its own ends the use of the parent's, which PaintBackground would otherwise
  // prefer.
  parentColor_ = false;
  TGraphicControl::SetColor(color);
  Invalidate();
}

void TLabel::TextChanged() {
  TGraphicControl::TextChanged();
  AdjustBounds();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

void TLabel::BoundsChanged(int oldWidth, int oldHeight) {
  TGraphicControl::BoundsChanged(oldWidth, oldHeight);
  // A wrapped label's height follows its width.
  if (wordWrap_ && oldWidth != Width()) AdjustBounds();
}

vcl::CaptionFormat TLabel::Format() const {
  vcl::CaptionFormat format;
  format.alignment = alignment_;
  format.layout = layout_;
  format.wordWrap = wordWrap_;
  format.showAccelerator = showAccelChar_;
  return format;
}

// The current width is handed over as the limit for wrapped text.
QSize TLabel::TextExtent() const { return vcl::CaptionExtent(Caption(), Font().ToQFont(), Format(), Width()); }

// Makes up for the adjustments that AdjustBounds skipped while loading.
void TLabel::Loaded() { AdjustBounds(); }

void TLabel::AdjustBounds() {
  if (!autoSize_ || adjusting_) return;
  // While the form description is read, the text, font and size may all
  // still change: the size follows the text once it has been read.
  if (Loading()) return;
  // Setting the bounds can lead back here through BoundsChanged; the flag stops that recursion.
  adjusting_ = true;
  const QSize extent = TextExtent();
  // A wrapped label keeps its width and takes just the height of its text.
  const int width = wordWrap_ ? Width() : extent.width();
  int left = Left();
  // A right-justified label keeps its right edge.
  if (alignment_ == taRightJustify && !wordWrap_) left += Width() - width;
  // For a right-justified label at 100 whose width goes from 50 to 30, left is now 120, so the
  // right edge stays at 150.
  SetBounds(left, Top(), width, extent.height());
  adjusting_ = false;
}

void TLabel::PaintBackground(QPainter& p) const {
  if (transparent_) return;
  // Without a parent, the label falls back to its own colour even while parentColor_ is set.
  const TColor color = parentColor_ && Parent() ? Parent()->Color() : Color();
  p.fillRect(QRect(0, 0, Width(), Height()), ToQColor(color));
}

void TLabel::PaintText(QPainter& p, const QRect& box, const QColor& color) const {
  vcl::DrawCaption(p, box, Caption(), Font().ToQFont(), color, Format());
}

void TLabel::Paint() {
  QPainter* p = Canvas().Painter();
  if (!p) return;
  PaintBackground(*p);
  const QColor color = Enabled() ? ToQColor(Font().Color()) : ToQColor(clGrayText);
  PaintText(*p, QRect(0, 0, Width(), Height()), color);
}
