// A sound file being played on an audio channel of its own. The audio
// engine decodes it on its feeder thread; this side only starts, pauses and
// moves it, and reads its position from the channel.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioEngine.h"
#include "platform/media/TimedSession.h"

namespace media {

class SoundPlayback : public TimedSession {
 public:
  // Throws Exception when the file holds no sound that can be played.
  explicit SoundPlayback(const std::string& path);
  ~SoundPlayback() override;

  double DurationSeconds() const override { return duration_; }
  double PositionSeconds() override;
  bool Playing() const override { return playing_; }
  void Play() override;
  void Pause() override;
  void Stop() override;
  void Seek(double seconds) override;
  void SetPlayCount(int count) override { playCount_ = count; }
  // Also what notices the end: loops the sound, or stops it after the last pass.
  bool TakeFinished() override;

 private:
  // Silences the channel and moves the source to `seconds`.
  void MoveTo(double seconds);
  void Start();

  std::string path_;
  std::shared_ptr<audio::Source> source_;
  std::shared_ptr<audio::Channel> channel_;
  double duration_ = -1;
  double base_ = 0;        // the source's position when the channel started it
  bool started_ = false;   // the channel holds the source
  bool playing_ = false;
  bool atEnd_ = false;
  int playCount_ = 1;
  int passes_ = 0;
};

}  // namespace media
