// The one animation clock of all media panels: a timer on the user-interface
// thread that runs while any transition does, so that every panel steps on
// the same tick. Tests switch it to manual mode and set the fraction that
// every running transition shows.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>

namespace media {

class TransitionClock : public QObject {
  Q_OBJECT

 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  static constexpr std::chrono::milliseconds kDuration{400};

  static TransitionClock& Instance();

  TimePoint Now() const { return std::chrono::steady_clock::now(); }
  // How far a transition begun at `start` has come: 0 to 1.
  double Fraction(TimePoint start) const;

  // A panel's tick handler, called on every tick while registered.
  void Register(const QObject* panel, std::function<void()> onTick);
  void Unregister(const QObject* panel);
  int RunningCount() const { return static_cast<int>(listeners_.size()); }

  // Manual mode: time stands still; every transition shows the fraction
  // last set, and setting one ticks every panel at once (1 ends them).
  void SetManual(bool manual);
  void SetManualFraction(double fraction);

 private:
  TransitionClock();
  void Tick();
  void UpdateTimer();

  QTimer timer_;
  std::map<const QObject*, std::function<void()>> listeners_;
  bool manual_ = false;
  double manualFraction_ = 0.0;
};

}  // namespace media
