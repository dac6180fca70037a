// Picture files for the image edit and print controls, through the media
// panels' own load call.
#pragma once

#include <QString>

#include "platform/media/ImageDecoder.h"

namespace media {

// Reads, probes and decodes an image file; throws Exception when the file
// is not a picture or cannot be decoded.
DecodedImage LoadImageFile(const QString& path, const ImageRequest& request);

}  // namespace media
