// The bar a panel shows under a movie or a sound: play, pause and a seek
// slider over the playback's length.
#pragma once

#include <QPointer>
#include <QWidget>

class QSlider;
class QToolButton;

namespace media {

class TimedPlayback;

class PlaybackBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 24;

  explicit PlaybackBar(QWidget* parent);
  // Follows and drives `playback` (null detaches).
  void Attach(TimedPlayback* playback);

  QToolButton* PlayButton() const { return play_; }
  QToolButton* PauseButton() const { return pause_; }

 private:
  void ShowPosition(double seconds);
  void SeekToSlider();

  QPointer<TimedPlayback> playback_;
  QToolButton* play_;
  QToolButton* pause_;
  QSlider* slider_;
};

}  // namespace media
