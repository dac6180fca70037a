#include "platform/media/MediaCodecs.h"

#include "platform/audio/CodecModule.h"
#include "platform/vcl/Exception.h"

namespace media {

const MediaCodecs& Codecs() {
  using Entry = const MediaCodecs* (*)();
  static const MediaCodecs* codecs = [] {
    auto entry = reinterpret_cast<Entry>(audio::codec_module::Symbol("orvanta_media_codecs"));
    return entry ? entry() : nullptr;
  }();
  if (!codecs) throw Exception("The media decoders cannot be loaded: " + audio::codec_module::LoadError());
  return *codecs;
}

}  // namespace media
