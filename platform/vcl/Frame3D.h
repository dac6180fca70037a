// The three-dimensional frame that panels and bevels draw: `width` rings of
// one pixel, the top and left edges in one colour, the bottom and right
// edges (with the top-right and bottom-left corners) in the other.
#pragma once

#include "platform/vcl/Types.h"
#include "platform/win/WinTypes.h"

class QPainter;

namespace vcl {

// Draws the rings inside `rect` and shrinks `rect` by `width` on every side.
void Frame3D(QPainter& painter, TRect& rect, TColor topLeft, TColor bottomRight, int width);

}  // namespace vcl
