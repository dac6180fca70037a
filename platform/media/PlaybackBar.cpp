/*
 * Links two buttons and a slider to one playback at a time. Position signals move the slider, and
 * the user's slider actions become seeks. Both directions convert between seconds and slider steps
 * through the playback's duration, so without a known duration the slider rests at zero and seeks
 * nothing.
 */
#include "platform/media/PlaybackBar.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include "platform/media/TimedPlayback.h"
#include "platform/vcl/LazyStyleIcon.h"

namespace media {
namespace {
constexpr int kSliderSteps = 1000;
}

PlaybackBar::PlaybackBar(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  play_ = new QToolButton(this);
  play_->setIcon(vcl::LazyStyleIcon(QStyle::SP_MediaPlay));
  pause_ = new QToolButton(this);
  pause_->setIcon(vcl::LazyStyleIcon(QStyle::SP_MediaPause));
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setRange(0, kSliderSteps);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(2);
  layout->addWidget(play_);
  layout->addWidget(pause_);
  // Only the slider has a stretch factor, so it takes the width the buttons leave.
  layout->addWidget(slider_, 1);

  connect(play_, &QToolButton::clicked, this, [this] { if (playback_) playback_->Play(); });
  connect(pause_, &QToolButton::clicked, this, [this] { if (playback_) playback_->Pause(); });
  connect(slider_, &QSlider::sliderReleased, this, &PlaybackBar::SeekToSlider);
  connect(slider_, &QSlider::actionTriggered, this, [this](int action) {
    // Clicks on the groove and keys seek at once; a drag seeks on release.
    if (action != QAbstractSlider::SliderMove) SeekToSlider();
  });
}

void PlaybackBar::Attach(TimedPlayback* playback) {
  // Attaching the same playback again would otherwise connect its signal twice. The guarded
  // pointer is already null when the old playback was destroyed.
  if (playback_) disconnect(playback_, nullptr, this, nullptr);
  playback_ = playback;
  slider_->setValue(0);
  if (!playback) return;
  connect(playback, &TimedPlayback::PositionChanged, this, &PlaybackBar::ShowPosition);
  ShowPosition(playback->PositionSeconds());
}

void PlaybackBar::ShowPosition(double seconds) {
  // While the user holds the slider, playback must not pull it away.
  if (!playback_ || slider_->isSliderDown()) return;
  const double duration = playback_->DurationSeconds();
  const int value = duration > 0 ? static_cast<int>(seconds / duration * kSliderSteps) : 0;
  // Following the playback changes the value without the slider announcing it as a change.
  const QSignalBlocker block(slider_);
  slider_->setValue(std::clamp(value, 0, kSliderSteps));
}

void PlaybackBar::SeekToSlider() {
  if (!playback_) return;
  const double duration = playback_->DurationSeconds();
  if (duration <= 0) return;
  // actionTriggered comes before the slider takes its new value.
  const int value = slider_->isSliderDown() ? slider_->value() : slider_->sliderPosition();
  // With a duration of 200 seconds, step 250 seeks to 50 seconds.
  playback_->Seek(duration * value / kSliderSteps);
}

}  // namespace media
