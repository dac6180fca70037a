// Runs an event handler so that an exception escaping it reaches the
// application object's HandleException instead of the Qt event loop.
#pragma once

#include <functional>

namespace vcl {

// Returns false when the handler raised.
bool Guarded(const std::function<void()>& handler);

}  // namespace vcl
