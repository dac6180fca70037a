// Progress bars: a windowed control over a QProgressBar, without text. The
// position stays within Min..Max; StepIt advances it by Step and stops at
// the end of the range. Smooth draws a continuous bar, otherwise blocks.
#pragma once

#include "platform/vcl/Control.h"

class QProgressBar;

class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* owner);

  QProgressBar* Bar() const;

  int Min() const { return min_; }
  void SetMin(int min);
  int Max() const { return max_; }
  void SetMax(int max);
  int Position() const { return position_; }
  void SetPosition(int position);
  int Step() const { return step_; }
  void SetStep(int step) { step_ = step; }
  void StepIt() { SetPosition(position_ + step_); }
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool smooth);

 protected:
  void Loaded() override;

 private:
  void Apply();
  void ApplyLook();

  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int step_ = 10;
  bool smooth_ = false;
};
