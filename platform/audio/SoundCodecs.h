// What the codec module offers the audio engine: sound files through FFmpeg
// and FluidSynth, and the SDL output device.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/OutputDevice.h"

namespace audio {

class Mixer;

class SoundCodecs {
 public:
  virtual ~SoundCodecs() = default;
  // Any sound file FFmpeg reads, and MIDI; throws Exception.
  virtual std::unique_ptr<Source> OpenSoundFile(const std::string& path) const = 0;
  // The output device pulling `mixer`; null when none can be opened.
  virtual std::unique_ptr<OutputDevice> OpenOutput(Mixer& mixer) const = 0;
};

// The module's sound codecs, after waiting for the module; throws Exception
// when the module cannot be loaded.
const SoundCodecs& Codecs();

}  // namespace audio

// The module's entry point.
extern "C" const audio::SoundCodecs* orvanta_sound_codecs();
