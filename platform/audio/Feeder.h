// The feeder thread: reads every playing channel's source ahead into its
// stream, so that the output never decodes. It wakes at every Play and every
// few milliseconds to top the streams up.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace audio {

class Mixer;

class Feeder {
 public:
  explicit Feeder(Mixer& mixer);
  ~Feeder();  // stops and joins the thread
  Feeder(const Feeder&) = delete;
  Feeder& operator=(const Feeder&) = delete;

  void Wake();

 private:
  void Run();

  Mixer& mixer_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool woken_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace audio
