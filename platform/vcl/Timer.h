// The timer component: OnTimer every Interval milliseconds while Enabled,
// on the user-interface thread.
#pragma once

#include <memory>

#include "platform/vcl/Component.h"

class QTimer;

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  // A new interval restarts the countdown of a running timer.
  void SetInterval(int milliseconds);

  TNotifyEvent OnTimer;

 private:
  void Update();
  std::unique_ptr<QTimer> timer_;
  bool enabled_ = true;
  int interval_ = 1000;
};
