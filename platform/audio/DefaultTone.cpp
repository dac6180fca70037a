// DefaultTone: the engine's stand-in for the system's default sound, a soft
// 150 ms beep at 880 Hz that fades in and out so that it does not click.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioEngine.h"

namespace audio {
namespace {

class ToneSource : public Source {
 public:
  std::size_t Read(float* out, std::size_t frames) override {
    const std::size_t n = std::min(frames, kLength - position_);
    for (std::size_t i = 0; i < n; ++i, ++position_) {
      const double t = static_cast<double>(position_) / kSampleRate;
      const float value = static_cast<float>(kLevel * Envelope(position_) *
                                             std::sin(2.0 * std::numbers::pi * kFrequency * t));
      out[2 * i] = value;
      out[2 * i + 1] = value;
    }
    return n;
  }
  double DurationSeconds() const override { return static_cast<double>(kLength) / kSampleRate; }
  bool Seek(double seconds) override {
    position_ = std::min(kLength, static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate));
    return true;
  }

 private:
  static constexpr double kFrequency = 880.0;
  static constexpr double kLevel = 0.3;
  static constexpr std::size_t kLength = kSampleRate * 150 / 1000;
  static constexpr std::size_t kFade = kSampleRate * 15 / 1000;

  // A raised-cosine fade in over the first 15 ms and out over the last 15 ms.
  static double Envelope(std::size_t at) {
    const std::size_t edge = std::min(at, kLength - 1 - at);
    if (edge >= kFade) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(edge) / kFade);
  }

  std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<Source> DefaultTone() { return std::make_unique<ToneSource>(); }

}  // namespace audio
