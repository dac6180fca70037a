/*
 * Fetches the codec module's sound interface through its entry point, whose name here must match
 * the exported function.
 */
#include "platform/audio/SoundCodecs.h"

#include "platform/audio/CodecModule.h"

namespace audio {

const SoundCodecs& Codecs() {
  return codec_module::Interface<SoundCodecs>("orvanta_sound_codecs", "The sound decoders cannot be loaded: ");
}

}  // namespace audio
