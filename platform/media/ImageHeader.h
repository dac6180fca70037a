// The picture size that an image file's header claims, read before any
// decoder allocates, and the limits that a load must stay within.
#pragma once

#include <QSize>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace media {

// A load never decodes more than this, picture or movie frame (about 160 MB as 32-bit pixels at
// most, with the file itself bounded by kMaxImageFileBytes).
constexpr std::int64_t kMaxImagePixels = 40'000'000;
constexpr int kMaxImageSide = 32768;
constexpr std::size_t kMaxImageFileBytes = 64u << 20;

// The size in the header of a BMP, TIFF, JPEG, PCX or PNG (by FFmpeg's
// demuxer name); nothing when the format is another or the header is cut.
std::optional<QSize> ReadImageHeaderSize(const std::string& format, const std::uint8_t* data, std::size_t size);

// The marker of a JPEG's frame header (SOFn: 0xC0 baseline, 0xC1 extended,
// 0xC2 progressive, 0xC3 lossless, 0xC9 to 0xCB their arithmetic-coded
// kinds, ...); nothing unless the bytes begin with a start of image and
// reach a frame header before the first scan.
std::optional<std::uint8_t> JpegFrameMarker(const std::uint8_t* data, std::size_t size);

// Whether a picture or movie frame of that size is past the limits.
bool ExceedsDecodeLimits(QSize size);

// Throws Exception when a picture of that size is empty or past the limits.
void RequireDecodableSize(QSize size, const std::string& fileLabel);

}  // namespace media
