#include "platform/audio/AudioEngine.h"

#include <memory>
#include <mutex>

#include "platform/audio/Feeder.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SdlOutput.h"
#include "platform/audio/SoftwareClock.h"

namespace audio {
namespace {

// The engine: the mixer and its two fixed channels exist from the first call;
// the output (device or clock) and the feeder start at the first Play or the
// first question about the device.
class Engine final : public AudioEngine {
 public:
  Engine() : effect_(mixer_.NewChannel()), voice_(mixer_.NewChannel()) {
    mixer_.SetOnPlay([this] {
      EnsureStarted();
      feeder_->Wake();
    });
  }

  ~Engine() override {
    // Output first, so nothing mixes while the rest goes.
    output_.reset();
    clock_.reset();
    feeder_.reset();
  }

  bool DeviceOpen() const override {
    EnsureStarted();
    return output_ && output_->IsOpen();
  }
  std::string DriverName() const override {
    EnsureStarted();
    return output_ ? output_->DriverName() : std::string();
  }
  Channel& EffectChannel() override { return *effect_; }
  Channel& VoiceChannel() override { return *voice_; }
  std::shared_ptr<Channel> NewChannel() override { return mixer_.NewChannel(); }

 private:
  void EnsureStarted() const {
    std::call_once(started_, [this] {
      feeder_ = std::make_unique<Feeder>(mixer_);
      auto output = std::make_unique<SdlOutput>();
      if (output->Open(mixer_)) output_ = std::move(output);
      else clock_ = std::make_unique<SoftwareClock>(mixer_);
    });
  }

  // Members in the order of their lives: the mixer outlives all that uses it.
  mutable Mixer mixer_;
  std::shared_ptr<Channel> effect_;
  std::shared_ptr<Channel> voice_;
  mutable std::once_flag started_;
  mutable std::unique_ptr<Feeder> feeder_;
  mutable std::unique_ptr<SdlOutput> output_;
  mutable std::unique_ptr<SoftwareClock> clock_;
};

}  // namespace

AudioEngine& AudioEngine::Instance() {
  static Engine engine;
  return engine;
}

}  // namespace audio
