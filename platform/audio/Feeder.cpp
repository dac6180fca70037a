#include "platform/audio/Feeder.h"

#include <pthread.h>

#include <chrono>
#include <vector>

#include "platform/audio/Mixer.h"

namespace audio {
namespace {

constexpr std::size_t kReadFrames = 1024;
// The rings hold half a second; a new sound wakes the feeder at once, so a
// top-up every 40 ms keeps them full at little cost.
constexpr auto kTopUpInterval = std::chrono::milliseconds(40);

// Reads the stream's source until its ring is full, the source has nothing
// more for now, or the stream is replaced.
void Fill(Mixer& mixer, Stream& stream, std::vector<float>& buffer) {
  while (stream.ahead.Free() >= kReadFrames) {
    std::lock_guard<std::mutex> guard(mixer.FillLock());
    if (stream.retired.load() || !stream.source) return;
    const std::size_t got = stream.source->Read(buffer.data(), kReadFrames);
    if (got == 0) {
      if (stream.source->HasEnded()) {
        stream.source.reset();
        stream.sourceEnded.store(true, std::memory_order_release);
      }
      return;
    }
    stream.ahead.Write(buffer.data(), got);
  }
}

}  // namespace

Feeder::Feeder(Mixer& mixer) : mixer_(mixer), thread_([this] { Run(); }) {}

Feeder::~Feeder() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Feeder::Wake() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    woken_ = true;
  }
  wake_.notify_all();
}

void Feeder::Run() {
  pthread_setname_np(pthread_self(), "audio-feeder");
  std::vector<float> buffer(kReadFrames * kChannelCount);
  std::vector<std::shared_ptr<Stream>> streams;
  for (;;) {
    {
      std::unique_lock<std::mutex> guard(lock_);
      wake_.wait_for(guard, kTopUpInterval, [this] { return woken_ || stopping_; });
      if (stopping_) return;
      woken_ = false;
    }
    mixer_.CollectStreams(streams);
    for (const auto& stream : streams) Fill(mixer_, *stream, buffer);
    streams.clear();  // a replaced stream may end its life here, off the output's path
  }
}

}  // namespace audio
