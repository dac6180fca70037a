// The output device: SDL2's audio subsystem, one device in the mix format
// whose callback takes its sound from the mixer.
#pragma once

#include "platform/audio/OutputDevice.h"

#include <cstdint>
#include <string>

namespace audio {

class Mixer;

class SdlOutput final : public OutputDevice {
 public:
  SdlOutput() = default;
  ~SdlOutput() override;  // closes the device and the subsystem
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  // Opens the default device and starts it; false when SDL has no driver
  // or no device to give.
  bool Open(Mixer& mixer);
  const std::string& DriverName() const override { return driver_; }

 private:
  static void Callback(void* mixer, std::uint8_t* stream, int bytes);

  bool subsystemUp_ = false;
  std::uint32_t device_ = 0;
  std::string driver_;
};

}  // namespace audio
