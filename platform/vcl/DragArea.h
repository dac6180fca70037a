// The drag area of a borderless window: its message dispatch hands
// WM_NCHITTEST to the window's own hit-test handler, which answers
// HTCAPTION, so that a press on the window's own surface moves it.
#pragma once

#include <functional>

#include "platform/win/Messages.h"

namespace vcl {

// Calls `hitTest` for a WM_NCHITTEST message and returns true; returns
// false for any other message, which the caller passes on.
bool RouteHitTest(TMessage& message, const std::function<void(TMessage&)>& hitTest);

// The hit-test answer of a window dragged from anywhere on its surface.
void AnswerAsCaption(TMessage& message);

}  // namespace vcl
