// One movie or sound being played, as TimedPlayback drives it. Every call
// comes from the thread that owns the TimedPlayback; the session's own
// workers, if any, talk back only through what these calls read.
#pragma once

#include <QImage>
#include <QSize>

#include "platform/media/ImageDecoder.h"

namespace media {

class TimedSession {
 public:
  virtual ~TimedSession() = default;

  virtual double DurationSeconds() const = 0;
  virtual double PositionSeconds() = 0;
  virtual bool Playing() const = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  // `seconds` within 0 and the duration (when that is known).
  virtual void Seek(double seconds) = 0;
  // `count` 0 or more: 0 loops.
  virtual void SetPlayCount(int count) = 0;
  // True once, after playback has reached its end for the last time.
  virtual bool TakeFinished() = 0;

  // Pictures: only a movie has them.
  virtual QImage CurrentFrame() const { return {}; }
  virtual QSize NativeSize() const { return {}; }
  virtual void SetFrameBound(QSize /*bound*/, ImageFit /*fit*/) {}
};

}  // namespace media
