/*
 * Draws a bevel from one-pixel lines in two colours, which the style swaps and the shape arranges.
 * The setters ask for a repaint only when the value really changes.
 */
#include "platform/vcl/Bevel.h"

#include <QPainter>

#include "platform/vcl/Frame3D.h"
#include "platform/vcl/Graphics.h"

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
  SetWidth(50);
  SetHeight(50);
}

void TBevel::SetShape(TBevelShape shape) {
  if (shape_ == shape) return;
  shape_ = shape;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
  if (style_ == style) return;
  style_ = style;
  Invalidate();
}

void TBevel::Paint() {
  QPainter& painter = *Canvas().Painter();
  // Lowered: the shadow on the top-left, the highlight on the bottom-right.
  const TColor first = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor second = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
  const int w = Width(), h = Height();
  // Takes a position and a size and fills exact pixels, so no pen width or line cap matters.
  auto line = [&](TColor color, int x, int y, int lw, int lh) { painter.fillRect(QRect(x, y, lw, lh), ToQColor(color)); };
  switch (shape_) {
    case bsBox: {
      TRect r{0, 0, w, h};
      vcl::Frame3D(painter, r, first, second, 1);
      break;
    }
    case bsFrame: {
      // A groove (or ridge): two one-pixel frames, one pixel apart.
      TRect inner{1, 1, w, h};
      // The inner frame goes first; the outer one, shifted up and left by a pixel, is drawn over
      // it where they cross.
      vcl::Frame3D(painter, inner, second, second, 1);
      TRect outer{0, 0, w - 1, h - 1};
      vcl::Frame3D(painter, outer, first, first, 1);
      break;
    }
    case bsTopLine:
      line(first, 0, 0, w, 1);
      line(second, 0, 1, w, 1);
      break;
    // At height 50 the pair fills rows 48 and 49, the last inside the control.
    case bsBottomLine:
      line(first, 0, h - 2, w, 1);
      line(second, 0, h - 1, w, 1);
      break;
    case bsLeftLine:
      line(first, 0, 0, 1, h);
      line(second, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(first, w - 2, 0, 1, h);
      line(second, w - 1, 0, 1, h);
      break;
    // Draws nothing and only takes up room.
    case bsSpacer:
      break;
  }
}
