// A single-producer, single-consumer ring of stereo frames: the feeder thread
// writes decoded sound ahead, the output callback reads it. Neither side ever
// waits for the other.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/audio/AudioEngine.h"

namespace audio {

class RingBuffer {
 public:
  explicit RingBuffer(std::size_t capacityFrames)
      : capacity_(capacityFrames), samples_(capacityFrames * kChannelCount) {}

  std::size_t Capacity() const { return capacity_; }
  std::size_t Available() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
  }
  std::size_t Free() const { return capacity_ - Available(); }

  // Producer side: copies up to `frames` frames in; returns how many fitted.
  std::size_t Write(const float* in, std::size_t frames) {
    const std::size_t w = written_.load(std::memory_order_relaxed);
    const std::size_t r = read_.load(std::memory_order_acquire);
    const std::size_t n = std::min(frames, capacity_ - (w - r));
    ForEachRun(w, n, [&](float* ring, std::size_t done, std::size_t run) {
      std::memcpy(ring, in + done * kChannelCount, run * kChannelCount * sizeof(float));
    });
    written_.store(w + n, std::memory_order_release);
    return n;
  }

  // Consumer side: copies up to `frames` frames out; returns how many there were.
  std::size_t Read(float* out, std::size_t frames) {
    const std::size_t r = read_.load(std::memory_order_relaxed);
    const std::size_t w = written_.load(std::memory_order_acquire);
    const std::size_t n = std::min(frames, w - r);
    ForEachRun(r, n, [&](float* ring, std::size_t done, std::size_t run) {
      std::memcpy(out + done * kChannelCount, ring, run * kChannelCount * sizeof(float));
    });
    read_.store(r + n, std::memory_order_release);
    return n;
  }

 private:
  // Calls fn(ring position, frames done so far, run length) for the one or two
  // contiguous runs that n frames starting at frame counter `at` occupy.
  template <class Fn>
  void ForEachRun(std::size_t at, std::size_t n, Fn fn) {
    std::size_t done = 0;
    while (done < n) {
      const std::size_t pos = (at + done) % capacity_;
      const std::size_t run = std::min(n - done, capacity_ - pos);
      fn(samples_.data() + pos * kChannelCount, done, run);
      done += run;
    }
  }

  const std::size_t capacity_;
  std::vector<float> samples_;
  std::atomic<std::size_t> written_{0};  // frames written since creation
  std::atomic<std::size_t> read_{0};     // frames read since creation
};

}  // namespace audio
