// The drawing state behind an HDC: the painter of the surface being drawn,
// the selected font and the text colours. A canvas owns one and fills it
// from its font and brush before it hands out its handle.
#pragma once

#include <QFont>

#include "platform/win/WinTypes.h"

class QPainter;

namespace win {

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

struct DeviceContext {
  QPainter* painter = nullptr;
  QFont font;
  COLORREF textColor = 0;        // 0x00BBGGRR
  COLORREF backColor = 0xFFFFFF; // used when backMode is OPAQUE
  int backMode = OPAQUE;
};

}  // namespace win
