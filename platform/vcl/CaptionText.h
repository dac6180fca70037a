// Captions of the layer's painted controls: the '&' accelerator marks of the
// class library ("&X" underlines X, "&&" is a literal &) and the drawing of
// a caption inside a box with the library's alignment rules. Blanks count in
// the width of a line, so trailing blanks push a centred caption to the left;
// text that does not fit is cut at the box's edges, without an ellipsis.
#pragma once

#include <QChar>
#include <QFont>
#include <QRect>
#include <QSize>
#include <string>

#include "platform/vcl/Types.h"

class QColor;
class QPainter;

namespace vcl {

// The accelerator character of a caption ("&X" gives 'X'); null when none.
QChar AcceleratorOf(const std::string& caption);

struct CaptionFormat {
  TAlignment alignment = taLeftJustify;
  TTextLayout layout = tlTop;
  bool wordWrap = false;
  bool showAccelerator = true;
};

// The space the caption takes: the widest line and the height of all lines.
// With word wrap the lines break to fit `wrapWidth`.
QSize CaptionExtent(const std::string& caption, const QFont& font, const CaptionFormat& format,
                    int wrapWidth = 0);

// Draws the caption inside `box` in the colour given, clipped to the box.
void DrawCaption(QPainter& painter, const QRect& box, const std::string& caption, const QFont& font,
                 const QColor& color, const CaptionFormat& format);

}  // namespace vcl
