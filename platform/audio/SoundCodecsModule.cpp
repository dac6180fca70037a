// The codec module's sound side: the entry point the audio engine finds with
// dlsym, for sound files through FFmpeg and FluidSynth and the SDL output.
#include "platform/audio/SdlOutput.h"
#include "platform/audio/SoundCodecs.h"

namespace audio {

// The module's own opener of sound files (MIDI by content, else FFmpeg).
std::unique_ptr<Source> OpenCodecSoundFile(const std::string& path);

namespace {

class ModuleSoundCodecs final : public SoundCodecs {
 public:
  std::unique_ptr<Source> OpenSoundFile(const std::string& path) const override { return OpenCodecSoundFile(path); }
  std::unique_ptr<OutputDevice> OpenOutput(Mixer& mixer) const override {
    auto output = std::make_unique<SdlOutput>();
    if (!output->Open(mixer)) return nullptr;
    return output;
  }
};

}  // namespace
}  // namespace audio

extern "C" const audio::SoundCodecs* orvanta_sound_codecs() {
  static const audio::ModuleSoundCodecs codecs;
  return &codecs;
}
