// The clock that paces a movie's frames. With sound, it is the sound that
// has gone out on the movie's channel (the device's, or the audio engine's
// own clock without a device), carried on by a steady clock between the
// channel's updates and after the sound has ended; without sound, it is a
// steady clock alone. It is not locked: its owner guards it.
#pragma once

#include <chrono>
#include <memory>

#include "platform/audio/AudioEngine.h"

namespace media {

class MovieClock {
 public:
  // `channel` carries the movie's sound; null for a silent movie.
  explicit MovieClock(std::shared_ptr<audio::Channel> channel);

  // Stops at `seconds` (silencing the channel) until Start.
  void Reset(double seconds);
  // Runs on from the position of Reset, playing `sound` (may be null) on the channel.
  void Start(std::shared_ptr<audio::Source> sound);
  void Pause();
  void Resume();
  bool Started() const { return started_; }
  bool Running() const { return started_ && running_; }
  // Whether the channel still has sound to put out.
  bool SoundPlaying() const;

  // Seconds from the start of the movie; never goes back between Resets.
  double Now();

 private:
  using SteadyClock = std::chrono::steady_clock;
  double Elapsed(SteadyClock::time_point now);

  std::shared_ptr<audio::Channel> channel_;
  bool withSound_ = false;
  bool started_ = false;
  bool running_ = false;
  double base_ = 0;
  double pausedElapsed_ = 0;
  SteadyClock::time_point resumedAt_{};
  double channelSeconds_ = 0;           // the channel's position when last seen to change
  SteadyClock::time_point channelSeenAt_{};
  double latest_ = 0;
};

}  // namespace media
