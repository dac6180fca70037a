/*
 * Lets a window answer WM_NCHITTEST itself; the result left in the message is its reply.
 */
#include "platform/vcl/DragArea.h"

namespace vcl {

bool RouteHitTest(TMessage& message, const std::function<void(TMessage&)>& hitTest) {
  if (message.Msg != WM_NCHITTEST) return false;
  hitTest(message);
  return true;
}

void AnswerAsCaption(TMessage& message) { message.Result = HTCAPTION; }

}  // namespace vcl
