// Uncompressed 24-bit BMPs (BI_RGB), the kind of the program's own blank
// picture, read without the codec module: the page fill at start-up shows
// that picture, and the title window is not to wait for FFmpeg's libraries
// to load before it is first painted.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace media {

// The picture at its own size (Format_RGB32) when `data` holds a whole,
// well-formed 24-bit BI_RGB BMP within the picture size limits; nothing
// otherwise (any other BMP, a damaged one, another format), which leaves
// the file to the codec module and its messages.
std::optional<QImage> DecodePlainBmp(const std::uint8_t* data, std::size_t size);

}  // namespace media
