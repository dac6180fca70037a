// Playback of the files that run in time: movies (frames and sound) and
// sounds. Decoding runs on worker threads; frames and progress reach the
// user-interface thread as queued signals, so that thread never waits on a
// decoder. Sound goes out through the audio engine on a channel of its own.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/media/ImageDecoder.h"
#include "platform/media/MediaKind.h"

namespace media {

class TimedPlayback : public QObject {
  Q_OBJECT

 public:
  // Opens a movie or a sound. For a movie the first frame is decoded before
  // Open returns, scaled to fit within `frameBound` (never above the movie's
  // own size), or with Crop at its own size, only its centre window of the
  // bound's size. Throws Exception when the file cannot be opened or decoded.
  static std::unique_ptr<TimedPlayback> Open(const QString& path, MediaKind kind, QSize frameBound,
                                             ImageFit frameFit = ImageFit::Within);
  ~TimedPlayback() override;

  MediaKind Kind() const;
  // The newest frame of a movie (the first one until playback runs); null for a sound.
  QImage CurrentFrame() const;
  QSize NativeSize() const;          // movie frame size; empty for a sound
  double DurationSeconds() const;    // negative when unknown
  double PositionSeconds() const;
  bool Playing() const;

  void Play();                       // from the current position
  void Pause();
  void Stop();                       // pause and return to the start
  void Seek(double seconds);
  void SetPlayCount(int count);      // 1: play once; 0: loop
  // Frames are scaled to fit within it, or cut to its size (Crop).
  void SetFrameBound(QSize bound, ImageFit fit = ImageFit::Within);

 signals:
  void FrameReady();                 // CurrentFrame has changed
  void PositionChanged(double seconds);
  void Finished();                   // played to the end (PlayCount times)

 private:
  TimedPlayback();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace media
