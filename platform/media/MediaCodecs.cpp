/*
 * Gives the media pack its decoders by asking the codec module for its interface by name.
 */
#include "platform/media/MediaCodecs.h"

#include "platform/audio/CodecModule.h"

namespace media {

const MediaCodecs& Codecs() {
  return audio::codec_module::Interface<MediaCodecs>("orvanta_media_codecs", "The media decoders cannot be loaded: ");
}

}  // namespace media
