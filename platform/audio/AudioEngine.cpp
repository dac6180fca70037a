#include "platform/audio/AudioEngine.h"

#include <pthread.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/audio/CodecModule.h"
#include "platform/audio/Feeder.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/OutputDevice.h"
#include "platform/audio/SoftwareClock.h"
#include "platform/audio/SoundCodecs.h"

namespace audio {
namespace {

// The engine: the mixer and its two fixed channels exist from the first call;
// the feeder starts at the first Play or the first question about the device.
// The output device comes from the codec module, which may still be loading
// then: it is opened off the caller's thread, and the sound waits in the
// channels' rings until the device (or, without one, the clock) pulls it.
class Engine final : public AudioEngine {
 public:
  Engine() : effect_(mixer_.NewChannel()), voice_(mixer_.NewChannel()) {
    mixer_.SetOnPlay([this] {
      EnsureStarted();
      feeder_->Wake();
    });
  }

  ~Engine() override {
    // The opener may wait for a load held back that nobody will start now.
    opener_.request_stop();
    if (opener_.joinable()) opener_.join();
    // Output first, so nothing mixes while the rest goes.
    output_.reset();
    clock_.reset();
    feeder_.reset();
  }

  bool DeviceOpen() const override {
    WaitForOutput();
    return output_ != nullptr;
  }
  std::string DriverName() const override {
    WaitForOutput();
    return output_ ? output_->DriverName() : std::string();
  }
  Channel& EffectChannel() override { return *effect_; }
  Channel& VoiceChannel() override { return *voice_; }
  std::shared_ptr<Channel> NewChannel() override { return mixer_.NewChannel(); }
  void Start() override { EnsureStarted(); }

 private:
  void EnsureStarted() const {
    std::call_once(started_, [this] {
      feeder_ = std::make_unique<Feeder>(mixer_);
      opener_ = std::jthread([this](std::stop_token stop) {
        pthread_setname_np(pthread_self(), "audio-output");
        OpenOutput(stop);
      });
    });
  }

  void OpenOutput(std::stop_token stop) const {
    if (!codec_module::WaitForLoad(stop)) return;  // the engine ends first
    std::unique_ptr<OutputDevice> device;
    try {
      device = Codecs().OpenOutput(mixer_);
    } catch (const std::exception&) {
      // No codec module: the clock plays the sounds that need none.
    }
    {
      std::lock_guard<std::mutex> guard(outputLock_);
      if (device) output_ = std::move(device);
      else clock_ = std::make_unique<SoftwareClock>(mixer_);
    }
    outputChosen_.notify_all();
  }

  void WaitForOutput() const {
    EnsureStarted();
    std::unique_lock<std::mutex> guard(outputLock_);
    outputChosen_.wait(guard, [this] { return output_ || clock_; });
  }

  // Members in the order of their lives: the mixer outlives all that uses it.
  mutable Mixer mixer_;
  std::shared_ptr<Channel> effect_;
  std::shared_ptr<Channel> voice_;
  mutable std::once_flag started_;
  mutable std::unique_ptr<Feeder> feeder_;
  mutable std::mutex outputLock_;
  mutable std::condition_variable outputChosen_;
  mutable std::unique_ptr<OutputDevice> output_;
  mutable std::unique_ptr<SoftwareClock> clock_;
  mutable std::jthread opener_;
};

}  // namespace

AudioEngine& AudioEngine::Instance() {
  static Engine engine;
  return engine;
}

}  // namespace audio
