// The codec module's opener of sound files: tells MIDI from every other
// sound by the file's content and opens the decoder that plays it.
#include <fstream>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/FfmpegSoundSource.h"
#include "platform/audio/MidiSoundSource.h"
#include "platform/audio/SoundFont.h"
#include "platform/base/Exception.h"

namespace audio {
namespace {

bool StartsWithMidiHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char header[4] = {};
  return in.read(header, sizeof header) && std::string(header, sizeof header) == "MThd";
}

}  // namespace

std::unique_ptr<Source> OpenCodecSoundFile(const std::string& path) {
  if (StartsWithMidiHeader(path)) {
    std::string soundFont;
    try {
      soundFont = SoundFontPath();
    } catch (const Exception& e) {
      throw Exception("Cannot play the MIDI file \"" + path + "\": " + e.Message());
    }
    return std::make_unique<MidiSoundSource>(path, soundFont);
  }
  return std::make_unique<FfmpegSoundSource>(path);
}

}  // namespace audio
