// BMPs whose 16- or 32-bit pixels are split into channels by bit masks
// (BI_BITFIELDS, BI_ALPHABITFIELDS). FFmpeg's decoder takes only a few mask
// layouts; this one takes every contiguous mask, in any order, with or
// without alpha.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string>

namespace media {

// Whether the BMP in `data` is one of those (the masks are not judged yet).
bool HasBmpBitfields(const std::uint8_t* data, std::size_t size);

// Decodes it at its own size: Format_RGB32, or Format_ARGB32 when its alpha
// varies. Throws Exception (naming `fileLabel`) when a mask is not one run
// of bits, lies outside the pixel, or the pixels are cut short.
QImage DecodeBmpBitfields(const std::uint8_t* data, std::size_t size, const std::string& fileLabel);

}  // namespace media
