#include "platform/media/ImageFile.h"

#include "platform/media/ImageHeader.h"
#include "platform/media/MediaCodecs.h"
#include "platform/media/RegularFile.h"
#include "platform/vcl/Exception.h"

namespace media {

DecodedImage DecodeImageFile(const QString& path, const std::string& format, const ImageRequest& request) {
  const FileBytes bytes = ReadWholeFile(path, kMaxImageFileBytes, kDecodePadding);
  return Codecs().DecodeImage(bytes.data(), bytes.size, format, request, QuotedFileName(path));
}

DecodedImage LoadImageFile(const QString& path, const ImageRequest& request) {
  const MediaCodecs& codecs = Codecs();
  const ProbeResult probe = codecs.ProbeFile(path);
  if (!codecs.IsDecodableImageFormat(probe.format))
    throw Exception("Cannot load " + QuotedFileName(path) + ": not a picture");
  return DecodeImageFile(path, probe.format, request);
}

}  // namespace media
