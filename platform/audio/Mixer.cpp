/*
 * Sums the channels' read-ahead streams into one stereo output. Play and Stop swap a channel's
 * stream under lock_, which Mix holds while it works, and the old stream is retired after that
 * lock is released. The feeder takes copies of the live streams from CollectStreams and fills
 * their rings, while Mix only drains them. A second lock, fillLock_, covers reads of the sources,
 * so a slow decode does not hold up the output.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace audio {
namespace {
constexpr std::size_t kMixChunkFrames = 4096;
}

class MixerChannel : public Channel {
 public:
  explicit MixerChannel(Mixer& mixer) : mixer_(mixer) {}

  void Play(std::shared_ptr<Source> source) override {
    if (!source) {
      Stop();
      return;
    }
    // The new stream is in place before the feeder is woken, so that it finds the stream on that
    // pass.
    mixer_.Retire(mixer_.Swap(*this, std::make_shared<Stream>(std::move(source))));
    mixer_.NotifyPlay();
  }
  void Stop() override { mixer_.Retire(mixer_.Swap(*this, nullptr)); }
  void SetPaused(bool paused) override { paused_.store(paused); }
  bool Paused() const override { return paused_.load(); }
  bool Playing() const override {
    const auto stream = mixer_.Current(*this);
    // A paused channel still counts as playing, since its stream is not drained.
    return stream && !stream->drained.load();
  }
  double PositionSeconds() const override {
    // Counts frames that Mix has taken, not those read ahead.
    const auto stream = mixer_.Current(*this);
    return stream ? static_cast<double>(stream->framesOut.load()) / kSampleRate : 0.0;
  }
  void SetVolume(float volume) override { volume_.store(std::max(0.0f, volume)); }

 private:
  friend class Mixer;
  Mixer& mixer_;
  std::shared_ptr<Stream> stream_;  // guarded by the mixer's lock
  std::atomic<bool> paused_{false};
  std::atomic<float> volume_{1.0f};
};

Mixer::Mixer() : scratch_(kMixChunkFrames * kChannelCount) {}

Mixer::~Mixer() = default;

// NotifyPlay reads the callback without a lock, so set it before any channel plays.
void Mixer::SetOnPlay(std::function<void()> onPlay) { onPlay_ = std::move(onPlay); }

std::shared_ptr<Channel> Mixer::NewChannel() {
  auto* channel = new MixerChannel(*this);
  {
    std::lock_guard<std::mutex> guard(lock_);
    channels_.push_back(channel);
  }
  // The deleter calls back into the mixer, so the mixer must outlive every channel it hands out.
  return std::shared_ptr<Channel>(channel, [this](MixerChannel* c) {
    Unregister(c);
    delete c;
  });
}

void Mixer::Unregister(MixerChannel* channel) {
  std::shared_ptr<Stream> last;
  {
    std::lock_guard<std::mutex> guard(lock_);
    channels_.erase(std::remove(channels_.begin(), channels_.end(), channel), channels_.end());
    // Moved out so that the stream is retired, and perhaps destroyed, without lock_ held.
    last = std::move(channel->stream_);
  }
  Retire(std::move(last));
}

std::shared_ptr<Stream> Mixer::Swap(MixerChannel& channel, std::shared_ptr<Stream> next) {
  std::lock_guard<std::mutex> guard(lock_);
  std::swap(channel.stream_, next);
  return next;
}

std::shared_ptr<Stream> Mixer::Current(const MixerChannel& channel) const {
  std::lock_guard<std::mutex> guard(lock_);
  return channel.stream_;
}

void Mixer::Retire(std::shared_ptr<Stream> old) {
  if (!old) return;
  // The flag must be set before the wait: the feeder tests it under fillLock_, so once this
  // returns it does not read the old source again.
  old->retired.store(true);
  // Wait out a read of the old source that the feeder may be in the middle of.
  std::lock_guard<std::mutex> guard(fillLock_);
}

void Mixer::NotifyPlay() {
  if (onPlay_) onPlay_();
}

void Mixer::CollectStreams(std::vector<std::shared_ptr<Stream>>& streams) {
  std::lock_guard<std::mutex> guard(lock_);
  for (MixerChannel* channel : channels_) {
    // The copied pointer keeps a stream alive while the feeder fills it, even if the channel drops
    // it meanwhile.
    if (channel->stream_ && !channel->stream_->sourceEnded.load()) streams.push_back(channel->stream_);
  }
}

void Mixer::Mix(float* out, std::size_t frames) {
  std::fill(out, out + frames * kChannelCount, 0.0f);
  std::lock_guard<std::mutex> guard(lock_);
  for (MixerChannel* channel : channels_) {
    Stream* stream = channel->stream_.get();
    if (!stream || channel->paused_.load(std::memory_order_relaxed)) continue;
    const float volume = channel->volume_.load(std::memory_order_relaxed);
    std::size_t done = 0;
    while (done < frames) {
      // Pairs with the feeder's release store: once this reads true, all that the feeder wrote is
      // visible, and an empty ring means the end.
      const bool ended = stream->sourceEnded.load(std::memory_order_acquire);
      const std::size_t want = std::min(frames - done, kMixChunkFrames);
      const std::size_t got = stream->ahead.Read(scratch_.data(), want);
      float* dst = out + done * kChannelCount;
      for (std::size_t i = 0; i < got * kChannelCount; ++i) dst[i] += scratch_[i] * volume;
      done += got;
      stream->framesOut.fetch_add(got, std::memory_order_relaxed);
      // A sound whose last frames exactly fill the request is marked drained by the next Mix,
      // which gets 0.
      if (got < want) {
        if (ended && stream->ahead.Available() == 0) stream->drained.store(true);
        break;  // nothing more read ahead yet: the rest of this channel is silence
      }
    }
  }
  // Clamped only after the full sum: 0.7 + 0.6 - 0.5 gives 0.8, where clamping after each channel
  // would give 0.5.
  for (std::size_t i = 0; i < frames * kChannelCount; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace audio
