/*
 * Gives a movie's time as a base second plus the time elapsed since Start. The elapsed part
 * follows the channel's position when sound was started, and otherwise a steady clock that adds up
 * the stretches between pauses. Now holds on to the largest value it has given out, so only Reset
 * can move time back.
 */
#include "platform/media/MovieClock.h"

#include <algorithm>

namespace media {

MovieClock::MovieClock(std::shared_ptr<audio::Channel> channel) : channel_(std::move(channel)) {}

void MovieClock::Reset(double seconds) {
  if (channel_) channel_->Stop();
  withSound_ = false;
  started_ = false;
  running_ = false;
  base_ = seconds;
  pausedElapsed_ = 0;
  channelSeconds_ = 0;
  latest_ = seconds;
}

void MovieClock::Start(std::shared_ptr<audio::Source> sound) {
  const auto now = SteadyClock::now();
  withSound_ = channel_ && sound;
  if (withSound_) {
    channel_->SetPaused(false);
    channel_->Play(std::move(sound));
  }
  started_ = true;
  running_ = true;
  pausedElapsed_ = 0;
  resumedAt_ = now;
  channelSeconds_ = 0;
  channelSeenAt_ = now;
}

void MovieClock::Pause() {
  if (!Running()) return;
  pausedElapsed_ = Elapsed(SteadyClock::now());
  running_ = false;
  if (withSound_) channel_->SetPaused(true);
}

void MovieClock::Resume() {
  if (!started_ || running_) return;
  const auto now = SteadyClock::now();
  running_ = true;
  resumedAt_ = now;
  // Without a fresh stamp, the length of the pause would count as played sound: after 10 s paused,
  // Now would jump 10 s ahead.
  channelSeenAt_ = now;
  if (withSound_) channel_->SetPaused(false);
}

bool MovieClock::SoundPlaying() const { return withSound_ && channel_->Playing(); }

double MovieClock::Elapsed(SteadyClock::time_point now) {
  if (!withSound_) {
    return pausedElapsed_ + std::chrono::duration<double>(now - resumedAt_).count();
  }
  const double channelSeconds = channel_->PositionSeconds();
  // The position moves in steps: last seen changing to 1.00 and read again 0.02 s later, it gives
  // 1.02.
  if (channelSeconds != channelSeconds_) {
    channelSeconds_ = channelSeconds;
    channelSeenAt_ = now;
  }
  return channelSeconds_ + std::chrono::duration<double>(now - channelSeenAt_).count();
}

double MovieClock::Now() {
  if (!started_) return base_;
  const double elapsed = running_ ? Elapsed(SteadyClock::now()) : pausedElapsed_;
  latest_ = std::max(latest_, base_ + elapsed);
  return latest_;
}

}  // namespace media
