#include "platform/vcl/ProgressBar.h"

#include <QProgressBar>
#include <algorithm>

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner, new QProgressBar) {
  SetBounds(0, 0, 150, 16);
  Bar()->setTextVisible(false);
  Apply();
  ApplyLook();
}

QProgressBar* TProgressBar::Bar() const { return static_cast<QProgressBar*>(Widget()); }

void TProgressBar::Apply() {
  position_ = std::clamp(position_, min_, max_);
  // Qt shows a busy indicator for an empty range; an empty range here is
  // simply a bar at its start.
  Bar()->setRange(min_, std::max(max_, min_ + 1));
  Bar()->setValue(position_);
}

void TProgressBar::SetMin(int min) {
  min_ = min;
  if (max_ < min_) max_ = min_;
  Apply();
}

void TProgressBar::SetMax(int max) {
  max_ = max;
  if (min_ > max_) min_ = max_;
  Apply();
}

void TProgressBar::SetPosition(int position) {
  position_ = position;
  Apply();
}

void TProgressBar::SetSmooth(bool smooth) {
  if (smooth_ == smooth) return;
  smooth_ = smooth;
  ApplyLook();
}

void TProgressBar::Loaded() { ApplyLook(); }

void TProgressBar::ApplyLook() {
  // A style sheet is costly to apply: while the form description is read,
  // Loaded applies it once the look's settings are in.
  if (Loading()) return;
  const QString chunk = smooth_ ? "QProgressBar::chunk { background: #000080; }"
                                : "QProgressBar::chunk { background: #000080; width: 6px; margin: 1px; }";
  Bar()->setStyleSheet("QProgressBar { border: 1px solid #808080; background: #c0c0c0; }" + chunk);
}
