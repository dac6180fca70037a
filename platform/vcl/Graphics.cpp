/*
 * Converts colours through a layout with red in the lowest byte; ToQColor resolves system colours
 * through ColorToRGB first.
 */
#include "platform/vcl/Graphics.h"

#include "platform/win/SysColors.h"

COLORREF ColorToRGB(TColor color) {
  const auto value = static_cast<std::uint32_t>(color);
  // 0x80000005 asks GetSysColor for index 5.
  if ((value & 0xFF000000u) == 0x80000000u) return GetSysColor(static_cast<int>(value & 0xFFu));
  return value & 0x00FFFFFFu;
}

QColor ToQColor(TColor color) {
  const COLORREF rgb = ColorToRGB(color);
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

// The alpha of the colour is lost.
TColor FromQColor(const QColor& color) {
  return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}
