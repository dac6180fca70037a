// The mixer: the channels of the engine and the sum of their sound. The
// output (the device's callback or the engine's own clock) calls Mix; the
// feeder thread fills each channel's stream ahead of it. Mix never decodes,
// allocates or waits on anything but the brief pointer swaps of Play and Stop.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/RingBuffer.h"

namespace audio {

// One Play on a channel: its source and the sound read ahead of the output.
struct Stream {
  static constexpr std::size_t kAheadFrames = kSampleRate / 2;

  explicit Stream(std::shared_ptr<Source> s) : source(std::move(s)), ahead(kAheadFrames) {}

  std::shared_ptr<Source> source;          // read by the feeder thread only
  RingBuffer ahead;                        // feeder writes, output reads
  std::atomic<bool> retired{false};        // replaced or stopped: never read again
  std::atomic<bool> sourceEnded{false};    // the feeder has met the end of the source
  std::atomic<bool> drained{false};        // ... and the output has taken every frame
  std::atomic<std::uint64_t> framesOut{0};
};

class MixerChannel;

class Mixer {
 public:
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Called after every Play on any channel (the engine starts its output and
  // wakes the feeder here).
  void SetOnPlay(std::function<void()> onPlay);

  // A new channel, mixed until its last owner lets go of it.
  std::shared_ptr<Channel> NewChannel();

  // Output side: writes `frames` mixed frames into `out`.
  void Mix(float* out, std::size_t frames);

  // Feeder side: the streams that still want sound.
  void CollectStreams(std::vector<std::shared_ptr<Stream>>& streams);
  // Held by the feeder while it reads a stream's source, so that Play and Stop
  // can wait until a replaced source is no longer being read.
  std::mutex& FillLock() { return fillLock_; }

 private:
  friend class MixerChannel;
  void Unregister(MixerChannel* channel);
  // Publishes `next` as the channel's stream; returns the one it replaces.
  std::shared_ptr<Stream> Swap(MixerChannel& channel, std::shared_ptr<Stream> next);
  std::shared_ptr<Stream> Current(const MixerChannel& channel) const;
  void Retire(std::shared_ptr<Stream> old);
  void NotifyPlay();

  mutable std::mutex lock_;          // guards channels_ and every channel's stream
  std::vector<MixerChannel*> channels_;
  std::vector<float> scratch_;       // used by Mix only
  std::mutex fillLock_;
  std::function<void()> onPlay_;
};

}  // namespace audio
