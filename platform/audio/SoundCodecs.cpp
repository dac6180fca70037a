#include "platform/audio/SoundCodecs.h"

#include "platform/audio/CodecModule.h"
#include "platform/vcl/Exception.h"

namespace audio {

const SoundCodecs& Codecs() {
  using Entry = const SoundCodecs* (*)();
  static const SoundCodecs* codecs = [] {
    auto entry = reinterpret_cast<Entry>(codec_module::Symbol("orvanta_sound_codecs"));
    return entry ? entry() : nullptr;
  }();
  if (!codecs) throw Exception("The sound decoders cannot be loaded: " + codec_module::LoadError());
  return *codecs;
}

}  // namespace audio
