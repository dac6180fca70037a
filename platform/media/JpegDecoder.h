// Decodes JPEG pictures (sequential and progressive, Huffman or arithmetic
// coded) with libjpeg-turbo,
// reduced in the DCT by 1/2, 1/4 or 1/8 when asked, straight into 32-bit
// pixels. Pictures libjpeg does not take (lossless, 12-bit) are left to the
// caller's other decoder.
#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace media {

struct JpegPicture {
  QImage picture;    // Format_RGB32, at the reduced size
  QSize nativeSize;  // the size in the frame header
};

// Decodes the JPEG in `data` at 1 / 2^`reduction` of its size (0 to 3;
// each side rounded up). Throws Exception (a message naming `fileLabel`)
// when the picture is damaged or past the size limits; nothing when it is
// a kind of JPEG that libjpeg does not decode. A file cut short shows what
// was decoded up to the cut.
std::optional<JpegPicture> DecodeJpeg(const std::uint8_t* data, std::size_t size, int reduction,
                                      const std::string& fileLabel);

}  // namespace media
