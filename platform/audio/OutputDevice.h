// A sound output that pulls the mix: the SDL device of the codec module.
#pragma once

#include <string>

namespace audio {

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  virtual const std::string& DriverName() const = 0;
};

}  // namespace audio
