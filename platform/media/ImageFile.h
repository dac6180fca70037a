// Picture files: read as regular files only, then decoded by the codec module.
#pragma once

#include <QString>
#include <string>

#include "platform/media/ImageDecoder.h"

namespace media {

// Decodes a file whose content the probe found to be a picture of `format`.
DecodedImage DecodeImageFile(const QString& path, const std::string& format, const ImageRequest& request);

// Reads, probes and decodes an image file; throws Exception when the file
// is not a picture or cannot be decoded.
DecodedImage LoadImageFile(const QString& path, const ImageRequest& request);

}  // namespace media
