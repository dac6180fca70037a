// The engine's own clock for a machine without an output device: a thread
// that takes the mix from the mixer in real time and lets it go, so that
// sources are consumed and playback positions advance as if a device played.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace audio {

class Mixer;

class SoftwareClock {
 public:
  explicit SoftwareClock(Mixer& mixer);
  ~SoftwareClock();  // stops and joins the thread
  SoftwareClock(const SoftwareClock&) = delete;
  SoftwareClock& operator=(const SoftwareClock&) = delete;

 private:
  void Run();

  Mixer& mixer_;
  std::mutex lock_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace audio
