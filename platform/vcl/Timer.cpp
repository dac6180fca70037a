/*
 * A QTimer owned by the component drives OnTimer, and each real change of Enabled or Interval goes
 * through Update, which restarts it.
 */
#include "platform/vcl/Timer.h"

#include <QTimer>

#include "platform/vcl/Guard.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    if (OnTimer) vcl::Guarded([this] { OnTimer(this); });
  });
  Update();
}

TTimer::~TTimer() { timer_->stop(); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Update();
}

void TTimer::SetInterval(int milliseconds) {
  if (interval_ == milliseconds) return;
  interval_ = milliseconds;
  Update();
}

void TTimer::Update() {
  timer_->stop();
  // Zero or less leaves it stopped; a QTimer started with 0 would fire on every event loop pass.
  if (enabled_ && interval_ > 0) timer_->start(interval_);
}
