/*
 * Fits one of six figures into the control's bounds and draws it with the control's own pen and
 * brush, whose changes come back as repaints. Rectangles go through the canvas; ellipses go
 * straight to the painter.
 */
#include "platform/vcl/Shape.h"

#include <QPainter>
#include <algorithm>

#include "platform/vcl/Graphics.h"

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
  SetWidth(65);
  SetHeight(65);
  pen_.OnChange = [this] { Invalidate(); };
  brush_.OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType shape) {
  if (shape_ == shape) return;
  shape_ = shape;
  Invalidate();
}

void TShape::Paint() {
  TCanvas& canvas = Canvas();
  pen_.ApplyTo(canvas.Pen);
  brush_.ApplyTo(canvas.Brush);
  // The outline lies inside the bounds whatever the pen's width.
  const int penWidth = pen_.Style() == psClear ? 0 : pen_.Width();
  int x = penWidth / 2, y = x;
  // In a 65 by 65 shape, a pen width of 3 gives x = 1 and w = 63, so the box runs from 1 to 64.
  int w = Width() - penWidth + 1, h = Height() - penWidth + 1;
  if (penWidth == 0) {
    --w;
    --h;
  }
  const int side = std::min(w, h);
  // The equal-sided figures use the shorter side and are centred: a box of 100 by 60 becomes 60 by
  // 60, moved 20 to the right.
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    x += (w - side) / 2;
    y += (h - side) / 2;
    w = h = side;
  }
  switch (shape_) {
    case stRectangle:
    case stSquare:
      canvas.Rectangle(x, y, x + w, y + h);
      break;
    case stRoundRect:
    case stRoundSquare:
      canvas.RoundRect(x, y, x + w, y + h, side / 4, side / 4);
      break;
    case stEllipse:
    case stCircle: {
      QPainter& painter = *canvas.Painter();
      // Saved and restored so that antialiasing, pen and brush don't carry over to later drawing.
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing, true);
      if (penWidth == 0) {
        painter.setPen(Qt::NoPen);
      } else {
        QPen pen(ToQColor(pen_.Color()));
        pen.setWidth(penWidth);
        painter.setPen(pen);
      }
      painter.setBrush(brush_.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_.Color())));
      painter.drawEllipse(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
      painter.restore();
      break;
    }
  }
}
