// Track bars: a windowed control over a QSlider. OnChange fires whenever the
// position changes, moved by the user (mouse, keyboard, wheel) or set from
// code. Drawn as a thin dark groove with a small light thumb, so that it
// reads on a black background even when only a strip of it shows.
#pragma once

#include "platform/vcl/Control.h"

class QSlider;

enum class TTickMark { tmBottomRight, tmTopLeft, tmBoth };
using enum TTickMark;
enum class TTickStyle { tsNone, tsAuto, tsManual };
using enum TTickStyle;
enum class TTrackBarOrientation { trHorizontal, trVertical };
using enum TTrackBarOrientation;

class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* owner);

  QSlider* Slider() const;
  bool PassInputToWidget() const override { return true; }

  int Min() const { return min_; }
  void SetMin(int min);
  int Max() const { return max_; }
  void SetMax(int max);
  // Clamped to Min..Max.
  int Position() const { return position_; }
  void SetPosition(int position);
  int LineSize() const { return lineSize_; }
  void SetLineSize(int size);
  int PageSize() const { return pageSize_; }
  void SetPageSize(int size);
  int Frequency() const { return frequency_; }
  void SetFrequency(int frequency);
  // The thumb's extent across the groove, in pixels.
  int ThumbLength() const { return thumbLength_; }
  void SetThumbLength(int length);
  TTickMark TickMarks() const { return tickMarks_; }
  void SetTickMarks(TTickMark marks);
  // tsManual shows the ticks at the ends only.
  TTickStyle TickStyle() const { return tickStyle_; }
  void SetTickStyle(TTickStyle style);
  TTrackBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TTrackBarOrientation orientation);

  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
  void Loaded() override;

 private:
  void ApplyRange();
  void ApplyTicks();
  void ApplyLook();
  void UserMoved(int value);

  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  int lineSize_ = 1;
  int pageSize_ = 2;
  int frequency_ = 1;
  int thumbLength_ = 20;
  TTickMark tickMarks_ = tmBottomRight;
  TTickStyle tickStyle_ = tsAuto;
  TTrackBarOrientation orientation_ = trHorizontal;
  bool settingFromCode_ = false;
};
