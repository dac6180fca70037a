// Runs the Qt event loop of a test until a condition holds, for objects
// that report through queued signals (movie and sound playback).
#pragma once

#include <QCoreApplication>
#include <chrono>

namespace fixtures {

// The application object the event loop needs, made once for the process.
inline void EnsureCoreApplication() {
  static int argc = 1;
  static char name[] = "orvanta-test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Processes events until `holds` or a generous time has passed.
template <class Predicate>
bool PumpUntil(Predicate holds, double seconds = 10.0) {
  EnsureCoreApplication();
  const auto start = std::chrono::steady_clock::now();
  while (!holds()) {
    if (SecondsSince(start) > seconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Processes events for `seconds`.
inline void Pump(double seconds) {
  PumpUntil([] { return false; }, seconds);
}

}  // namespace fixtures
