/*
 * Pulls the mix on a thread of its own at the pace of the steady clock and throws the sound away.
 * About every 10 ms, Run asks for the frames due since its start less those already consumed,
 * until the destructor sets stopping_ and joins it.
 */
#include "platform/audio/SoftwareClock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"

namespace audio {
namespace {
constexpr auto kTick = std::chrono::milliseconds(10);
constexpr std::size_t kMaxFramesPerTick = kSampleRate / 10;
}  // namespace

// The thread uses the other members as soon as it starts, so thread_ must stay the last one
// declared.
SoftwareClock::SoftwareClock(Mixer& mixer) : mixer_(mixer), thread_([this] { Run(); }) {}

SoftwareClock::~SoftwareClock() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  stop_.notify_all();
  thread_.join();
}

void SoftwareClock::Run() {
  using Clock = std::chrono::steady_clock;
  std::vector<float> sink(kMaxFramesPerTick * kChannelCount);
  const Clock::time_point start = Clock::now();
  std::uint64_t consumed = 0;
  std::unique_lock<std::mutex> guard(lock_);
  while (!stop_.wait_for(guard, kTick, [this] { return stopping_; })) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // Counted from the start, not per tick, so rounding does not add up: 25 ms give 1102 frames,
    // and the missing half comes with a later tick.
    const auto due = static_cast<std::uint64_t>(elapsed * kSampleRate);
    // At most a tenth of a second per tick: a long stall is made up over the next ticks.
    const std::size_t frames = static_cast<std::size_t>(std::min<std::uint64_t>(due - consumed, kMaxFramesPerTick));
    if (frames == 0) continue;
    mixer_.Mix(sink.data(), frames);
    consumed += frames;
  }
}

}  // namespace audio
