// QueueSource: frames pushed by one thread (a movie's decoder), read by the
// feeder. The queue grows as needed; the pusher paces itself by QueuedFrames.
#include <algorithm>
#include <deque>
#include <mutex>

#include "platform/audio/AudioEngine.h"

namespace audio {

// The one lock guards both members, as the pusher and the feeder use them from different threads.
// The deque grows and shrinks by whole frames, so its size stays a multiple of kChannelCount.
struct QueueSource::State {
  mutable std::mutex lock;
  std::deque<float> samples;  // interleaved stereo
  bool finished = false;
};

QueueSource::QueueSource() : state_(std::make_unique<State>()) {}

QueueSource::~QueueSource() = default;

std::size_t QueueSource::Push(const float* interleaved, std::size_t frames) {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->samples.insert(state_->samples.end(), interleaved, interleaved + frames * kChannelCount);
  return state_->samples.size() / kChannelCount;
}

std::size_t QueueSource::QueuedFrames() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->samples.size() / kChannelCount;
}

// Marks the end without dropping anything: HasEnded turns true only once Read has taken the frames
// still queued.
void QueueSource::Finish() {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->finished = true;
}

// Also takes back Finish, so the queue can be filled again.
void QueueSource::Clear() {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->samples.clear();
  state_->finished = false;
}

std::size_t QueueSource::Read(float* out, std::size_t frames) {
  std::lock_guard<std::mutex> guard(state_->lock);
  // A short or zero count may mean only that the pusher is behind; HasEnded tells whether the
  // sound is over.
  const std::size_t n = std::min(frames, state_->samples.size() / kChannelCount);
  const auto end = state_->samples.begin() + static_cast<std::ptrdiff_t>(n * kChannelCount);
  std::copy(state_->samples.begin(), end, out);
  state_->samples.erase(state_->samples.begin(), end);
  return n;
}

bool QueueSource::HasEnded() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->finished && state_->samples.empty();
}

}  // namespace audio
