/*
 * Calls a handler and turns whatever it throws into a false result, reported through the
 * application object when there is one.
 */
#include "platform/vcl/Guard.h"

#include <cstdio>

#include "platform/vcl/Application.h"

namespace vcl {

bool Guarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    if (Application) Application->HandleException(e);
    else std::fprintf(stderr, "%s\n", e.what());
  } catch (...) {
    if (Application) Application->HandleException(Exception("Unknown error"));
  }
  return false;
}

}  // namespace vcl
