// What the codec module offers the media pack: probing a file's content,
// decoding pictures and playing movies, all through FFmpeg (and
// libjpeg-turbo for JPEG). The module loads in the background; the first
// call waits for it.
#pragma once

#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/media/ImageDecoder.h"
#include "platform/media/MediaProbe.h"
#include "platform/media/TimedSession.h"

namespace media {

class MediaCodecs {
 public:
  virtual ~MediaCodecs() = default;
  virtual ProbeResult ProbeFile(const QString& path) const = 0;
  // What bytes already read hold (followed by kProbePadding zero bytes).
  virtual ProbeResult ProbeBytes(const std::uint8_t* data, std::size_t size) const = 0;
  virtual bool IsDecodableImageFormat(const std::string& format) const = 0;
  virtual DecodedImage DecodeImage(const std::uint8_t* data, std::size_t size, const std::string& format,
                                   const ImageRequest& request, const std::string& fileLabel) const = 0;
  // A movie's playback; `onFrame` is called from a worker thread when a frame is ready.
  virtual std::unique_ptr<TimedSession> OpenMovie(const std::string& path, QSize frameBound, ImageFit frameFit,
                                                  std::function<void()> onFrame) const = 0;
};

// The module's media codecs, after waiting for the module; throws Exception
// when the module cannot be loaded.
const MediaCodecs& Codecs();

}  // namespace media

// The module's entry point.
extern "C" const media::MediaCodecs* orvanta_media_codecs();
