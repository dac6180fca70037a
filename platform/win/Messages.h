// Window messages as the forms receive them through Dispatch.
#pragma once

#include "platform/win/WinTypes.h"

constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT CM_TEXTCHANGED = 0xB012;

constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// The hit-test message carries the screen point in its parameters.
struct TWMNCHitTest : TMessage {};

inline TMessage HitTestMessage(int screenX, int screenY) {
  TMessage m;
  m.Msg = WM_NCHITTEST;
  m.LParam = static_cast<LPARAM>((static_cast<std::uint32_t>(screenY & 0xFFFF) << 16) |
                                 static_cast<std::uint32_t>(screenX & 0xFFFF));
  return m;
}
