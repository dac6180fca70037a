#include "platform/media/SoundPlayback.h"

#include <algorithm>

#include "platform/base/Exception.h"

namespace media {

SoundPlayback::SoundPlayback(const std::string& path)
    : path_(path),
      source_(audio::OpenSoundFile(path)),
      channel_(audio::AudioEngine::Instance().NewChannel()),
      duration_(source_->DurationSeconds()) {}

SoundPlayback::~SoundPlayback() { channel_->Stop(); }

double SoundPlayback::PositionSeconds() {
  if (atEnd_) return duration_ > 0 ? duration_ : base_;
  const double position = started_ ? base_ + channel_->PositionSeconds() : base_;
  return duration_ > 0 ? std::min(position, duration_) : position;
}

void SoundPlayback::Start() {
  channel_->SetPaused(false);
  channel_->Play(source_);
  started_ = true;
}

void SoundPlayback::Play() {
  if (playing_) return;
  if (atEnd_) {
    passes_ = 0;
    MoveTo(0);
  }
  playing_ = true;
  if (started_) {
    channel_->SetPaused(false);
  } else {
    Start();
  }
}

void SoundPlayback::Pause() {
  playing_ = false;
  if (started_) channel_->SetPaused(true);
}

void SoundPlayback::Stop() {
  playing_ = false;
  passes_ = 0;
  MoveTo(0);
}

void SoundPlayback::Seek(double seconds) {
  MoveTo(seconds);
  if (playing_) Start();
}

void SoundPlayback::MoveTo(double seconds) {
  // The channel lets go of the source before it moves, so the feeder never reads it meanwhile.
  channel_->Stop();
  started_ = false;
  atEnd_ = false;
  if (source_->Seek(seconds)) {
    base_ = seconds;
  } else {
    // A source that cannot seek starts again from the beginning; when the
    // file has gone meanwhile, the old source stays at its end.
    try {
      source_ = audio::OpenSoundFile(path_);
    } catch (const Exception&) {
    }
    base_ = 0;
  }
}

bool SoundPlayback::TakeFinished() {
  if (!playing_ || !started_ || channel_->Playing()) return false;
  ++passes_;
  if (playCount_ == 0 || passes_ < playCount_) {
    MoveTo(0);
    Start();
    return false;
  }
  playing_ = false;
  started_ = false;
  atEnd_ = true;
  return true;
}

}  // namespace media
