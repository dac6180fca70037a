// Colour conversions between the class library's TColor and Qt.
#pragma once

#include <QColor>

#include "platform/vcl/Types.h"

// A system colour resolved to its current value; any other value keeps its
// low three bytes (0x00BBGGRR).
COLORREF ColorToRGB(TColor color);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
