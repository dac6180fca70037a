// Polls a condition on the steady clock until it holds or a generous time
// has passed; for tests of things that happen on other threads.
#pragma once

#include <chrono>
#include <thread>

namespace fixtures {

template <class Predicate>
bool WaitFor(Predicate holds, double seconds = 5.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace fixtures
