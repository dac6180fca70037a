// Decodes still pictures (BMP, TIFF, JPEG, PCX, PNG) at the size they are
// shown at: JPEG through libjpeg-turbo (JpegDecoder), at 1/2, 1/4 or 1/8 of
// its size when that is enough, bit-field BMPs by BmpBitfields, the rest
// (and JPEGs libjpeg does not take) through FFmpeg's decoders; every picture is scaled down to the size asked
// for, so that nothing larger than the shown picture is kept.
#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <string>

namespace media {

enum class ImageFit {
  Within,  // the whole picture scaled to fit the bound (never above its own size)
  Crop,    // at its own size, only the centre window of the bound's size
};

struct ImageRequest {
  QSize bound;
  ImageFit fit = ImageFit::Within;
};

struct DecodedImage {
  QImage picture;    // Format_RGB32, or Format_ARGB32 when the picture has transparency
  QSize nativeSize;  // the picture's own size
};

// Decodes a picture held in memory, followed by kDecodePadding zero bytes;
// `format` is the demuxer name the probe gave. Throws Exception (with
// `fileLabel` in the message) when it cannot be decoded.
DecodedImage DecodeImage(const std::uint8_t* data, std::size_t size, const std::string& format,
                         const ImageRequest& request, const std::string& fileLabel);
constexpr std::size_t kDecodePadding = 64;

// Whether DecodeImage knows the format.
bool IsDecodableImageFormat(const std::string& format);

}  // namespace media
