/*
 * Steps all registered transitions from a single timer. Register and Unregister change the
 * listener map and let UpdateTimer start or stop the timer; Tick then calls the handlers. In
 * manual mode the timer rests and SetManualFraction does the ticking.
 */
#include "platform/media/TransitionClock.h"

#include <algorithm>
#include <vector>

namespace media {

TransitionClock& TransitionClock::Instance() {
  static TransitionClock* clock = new TransitionClock();  // lives as long as the program
  return *clock;
}

TransitionClock::TransitionClock() {
  timer_.setInterval(15);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &TransitionClock::Tick);
}

double TransitionClock::Fraction(TimePoint start) const {
  if (manual_) return manualFraction_;
  const auto elapsed = std::chrono::duration<double>(Now() - start).count();
  // With 400 ms in all, 100 ms gives 0.25 and a late tick stays at 1.
  return std::clamp(elapsed / std::chrono::duration<double>(kDuration).count(), 0.0, 1.0);
}

void TransitionClock::Register(const QObject* panel, std::function<void()> onTick) {
  // Registering a panel again replaces its handler.
  listeners_[panel] = std::move(onTick);
  UpdateTimer();
}

void TransitionClock::Unregister(const QObject* panel) {
  listeners_.erase(panel);
  UpdateTimer();
}

void TransitionClock::SetManual(bool manual) {
  manual_ = manual;
  manualFraction_ = 0.0;
  UpdateTimer();
}

void TransitionClock::SetManualFraction(double fraction) {
  manualFraction_ = std::clamp(fraction, 0.0, 1.0);
  Tick();
}

void TransitionClock::Tick() {
  // A handler may unregister its panel (its transition ended) or others.
  std::vector<const QObject*> panels;
  panels.reserve(listeners_.size());
  for (const auto& entry : listeners_) panels.push_back(entry.first);
  for (const QObject* panel : panels) {
    const auto found = listeners_.find(panel);
    if (found == listeners_.end()) continue;
    // A copy, because a handler that unregisters its own panel destroys the function stored in the
    // map while it is running.
    const std::function<void()> handler = found->second;
    handler();
  }
}

void TransitionClock::UpdateTimer() {
  const bool run = !manual_ && !listeners_.empty();
  // Restarting an active timer would delay the next tick for panels already moving.
  if (run && !timer_.isActive()) timer_.start();
  if (!run && timer_.isActive()) timer_.stop();
}

}  // namespace media
