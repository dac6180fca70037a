// Text drawing on a device context as the Windows text call does it:
// alignment, line and word breaks, tab expansion, '&' prefixes, clipping to
// the rectangle, and measuring without drawing. Rectangles are moved with
// OffsetRect.
#pragma once

#include "platform/win/WinTypes.h"

constexpr UINT DT_TOP = 0x0;
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;      // with DT_SINGLELINE only
constexpr UINT DT_BOTTOM = 0x8;       // with DT_SINGLELINE only
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_EXPANDTABS = 0x40;  // tab stops every 8 average character widths
constexpr UINT DT_NOCLIP = 0x100;
constexpr UINT DT_CALCRECT = 0x400;   // measure only: sets rect's right and bottom
constexpr UINT DT_NOPREFIX = 0x800;   // else "&&" shows "&" and "&X" underlines X

// Draws count bytes of UTF-8 text (count -1: up to the terminating zero) in
// rect with the context's font and text colour, filling the background of
// each line with the back colour when the back mode is OPAQUE. Returns the
// height of the text (with DT_VCENTER or DT_BOTTOM: from rect's top to the
// text's bottom); 0 when there is nothing to draw on.
int DrawTextA(HDC dc, const char* text, int count, RECT* rect, UINT format);

// Moves the rectangle by dx, dy; FALSE for a null rectangle.
BOOL OffsetRect(RECT* r, int dx, int dy);
