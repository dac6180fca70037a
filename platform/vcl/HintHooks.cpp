#include "platform/vcl/HintHooks.h"

// The application's hint machinery fills these in (AppHint).
namespace vcl::hints {

void ControlEntered(TControl*) {}
void ControlLeft(TControl*) {}
void ControlPressed(TControl*) {}
void ControlDestroyed(TControl*) {}

}  // namespace vcl::hints
