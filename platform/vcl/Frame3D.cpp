/*
 * Draws one-pixel rings from the outside in, shrinking the caller's rectangle after each, so that
 * on return it holds the area left inside the frame.
 */
#include "platform/vcl/Frame3D.h"

#include <QPainter>

#include "platform/vcl/Graphics.h"

namespace vcl {

void Frame3D(QPainter& painter, TRect& rect, TColor topLeft, TColor bottomRight, int width) {
  const QColor light = ToQColor(topLeft), dark = ToQColor(bottomRight);
  for (int ring = 0; ring < width; ++ring) {
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    // A 3 by 3 rectangle asked for three rings gets two: its width goes 3, 1, -1, and the loop
    // ends here.
    if (w <= 0 || h <= 0) break;
    painter.fillRect(QRect(rect.left, rect.top, w - 1, 1), light);        // top, without its right end
    painter.fillRect(QRect(rect.left, rect.top, 1, h - 1), light);        // left, without its bottom end
    painter.fillRect(QRect(rect.right - 1, rect.top, 1, h), dark);        // right
    painter.fillRect(QRect(rect.left, rect.bottom - 1, w, 1), dark);      // bottom
    rect.left += 1;
    rect.top += 1;
    rect.right -= 1;
    rect.bottom -= 1;
  }
}

}  // namespace vcl
