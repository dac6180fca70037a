// The codec module's media side: the entry point the media pack finds with
// dlsym, forwarding to the FFmpeg-based probe, decoders and movie playback.
#include "platform/media/MediaCodecs.h"
#include "platform/media/MoviePlayback.h"

namespace media {
namespace {

class ModuleMediaCodecs final : public MediaCodecs {
 public:
  ProbeResult ProbeFile(const QString& path) const override { return media::ProbeFile(path); }
  ProbeResult ProbeBytes(const std::uint8_t* data, std::size_t size) const override {
    return media::ProbeBytes(data, size);
  }
  bool IsDecodableImageFormat(const std::string& format) const override {
    return media::IsDecodableImageFormat(format);
  }
  DecodedImage DecodeImage(const std::uint8_t* data, std::size_t size, const std::string& format,
                           const ImageRequest& request, const std::string& fileLabel) const override {
    return media::DecodeImage(data, size, format, request, fileLabel);
  }
  std::unique_ptr<TimedSession> OpenMovie(const std::string& path, QSize frameBound, ImageFit frameFit,
                                          std::function<void()> onFrame) const override {
    return std::make_unique<MoviePlayback>(path, frameBound, frameFit, std::move(onFrame));
  }
};

}  // namespace
}  // namespace media

extern "C" const media::MediaCodecs* orvanta_media_codecs() {
  static const media::ModuleMediaCodecs codecs;
  return &codecs;
}
