/*
 * The setters ignore an unchanged value; otherwise they store it and run OnChange, if one is set.
 * ApplyTo only copies the values out.
 */
#include "platform/vcl/PenBrush.h"

#include <algorithm>

void TControlPen::Changed() {
  if (OnChange) OnChange();
}

void TControlPen::SetColor(TColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

void TControlPen::SetStyle(TPenStyle style) {
  if (style_ == style) return;
  style_ = style;
  Changed();
}

void TControlPen::SetWidth(int width) {
  // Clamped before the comparison, so a negative width on a pen already at 0 reports no change.
  width = std::max(0, width);
  if (width_ == width) return;
  width_ = width;
  Changed();
}

void TControlPen::ApplyTo(TPen& pen) const {
  pen.Color = color_;
  pen.Style = style_;
  pen.Width = width_;
}

void TControlBrush::Changed() {
  if (OnChange) OnChange();
}

void TControlBrush::SetColor(TColor color) {
  // A clear brush goes on even with an equal colour, because its style still has to turn solid.
  if (color_ == color && style_ != bsClear) return;
  color_ = color;
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}

void TControlBrush::SetStyle(TBrushStyle style) {
  if (style_ == style) return;
  style_ = style;
  Changed();
}

void TControlBrush::ApplyTo(TBrush& brush) const {
  brush.Color = color_;
  brush.Style = style_;
}
