#include "platform/vcl/TrackBar.h"

#include <QSlider>
#include <algorithm>

#include "platform/vcl/Guard.h"

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner, new QSlider(Qt::Horizontal)) {
  SetBounds(0, 0, 150, 45);
  QSlider* slider = Slider();
  slider->setTracking(true);
  ApplyRange();
  slider->setSingleStep(lineSize_);
  slider->setPageStep(pageSize_);
  ApplyLook();
  QObject::connect(slider, &QSlider::valueChanged, slider, [this](int value) { UserMoved(value); });
}

QSlider* TTrackBar::Slider() const { return static_cast<QSlider*>(Widget()); }

void TTrackBar::Changed() {
  if (OnChange) OnChange(this);
}

void TTrackBar::UserMoved(int value) {
  if (settingFromCode_ || value == position_) return;
  position_ = value;
  vcl::Guarded([this] { Changed(); });
}

// Hands the range and the position to the slider, with the ticks that
// depend on the range; a position that the new range moved fires OnChange
// like any change made from code.
void TTrackBar::ApplyRange() {
  const int old = position_;
  position_ = std::clamp(position_, min_, max_);
  settingFromCode_ = true;
  Slider()->setRange(min_, max_);
  Slider()->setValue(position_);
  settingFromCode_ = false;
  ApplyTicks();
  if (position_ != old) Changed();
}

void TTrackBar::SetMin(int min) {
  if (min_ == min) return;
  min_ = min;
  if (max_ < min_) max_ = min_;
  ApplyRange();
}

void TTrackBar::SetMax(int max) {
  if (max_ == max) return;
  max_ = max;
  if (min_ > max_) min_ = max_;
  ApplyRange();
}

void TTrackBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position_ == position) return;
  position_ = position;
  settingFromCode_ = true;
  Slider()->setValue(position_);
  settingFromCode_ = false;
  Changed();
}

void TTrackBar::SetLineSize(int size) {
  lineSize_ = std::max(1, size);
  Slider()->setSingleStep(lineSize_);
}

void TTrackBar::SetPageSize(int size) {
  pageSize_ = std::max(1, size);
  Slider()->setPageStep(pageSize_);
}

void TTrackBar::SetFrequency(int frequency) {
  frequency_ = std::max(1, frequency);
  ApplyTicks();
}

void TTrackBar::SetThumbLength(int length) {
  thumbLength_ = std::max(1, length);
  ApplyLook();
}

void TTrackBar::SetTickMarks(TTickMark marks) {
  tickMarks_ = marks;
  ApplyTicks();
}

void TTrackBar::SetTickStyle(TTickStyle style) {
  tickStyle_ = style;
  ApplyTicks();
}

void TTrackBar::SetOrientation(TTrackBarOrientation orientation) {
  if (orientation_ == orientation) return;
  orientation_ = orientation;
  Slider()->setOrientation(orientation == trHorizontal ? Qt::Horizontal : Qt::Vertical);
  ApplyLook();
}

void TTrackBar::ApplyTicks() {
  QSlider* slider = Slider();
  if (tickStyle_ == tsNone) {
    slider->setTickPosition(QSlider::NoTicks);
    return;
  }
  switch (tickMarks_) {
    case tmBottomRight: slider->setTickPosition(QSlider::TicksBelow); break;
    case tmTopLeft: slider->setTickPosition(QSlider::TicksAbove); break;
    case tmBoth: slider->setTickPosition(QSlider::TicksBothSides); break;
  }
  slider->setTickInterval(tickStyle_ == tsAuto ? frequency_ : std::max(1, max_ - min_));
}

void TTrackBar::Loaded() { ApplyLook(); }

// A thin dark groove and a small light thumb, the thumb ThumbLength pixels
// across the groove (at most the control's extent) and half as long.
void TTrackBar::ApplyLook() {
  // A style sheet is costly to apply: while the form description is read,
  // the settings that shape it come one by one, and Loaded applies them once.
  if (Loading()) return;
  const bool horizontal = orientation_ == trHorizontal;
  const int across = thumbLength_;
  const int along = std::max(3, thumbLength_ / 2 + 1);
  const QString groove = horizontal ? "height: 2px; margin: 0px 2px;" : "width: 2px; margin: 2px 0px;";
  const QString handleSize = horizontal ? QString("width: %1px; height: %2px; margin: -%3px 0px;")
                                        : QString("width: %2px; height: %1px; margin: 0px -%3px;");
  const QString handle = handleSize.arg(along).arg(across).arg((across - 2) / 2);
  const QString orient = horizontal ? "horizontal" : "vertical";
  Slider()->setStyleSheet(QString("QSlider { background: transparent; }"
                                  "QSlider::groove:%1 { background: #404048; border: none; %2 }"
                                  "QSlider::handle:%1 { background: #d0d0d8; border: none; %3 }"
                                  "QSlider::handle:%1:hover { background: #ffffff; }"
                                  "QSlider::handle:%1:disabled { background: #606068; }")
                              .arg(orient, groove, handle));
}
