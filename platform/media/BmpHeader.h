// The fields of a BMP's file header and info header (BITMAPINFOHEADER or a
// longer one, which begins the same way) that the BMP readers here look at.
#pragma once

#include <QSize>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace media {

// Little-endian fields, as BMPs store them.
inline std::uint32_t BmpU16(const std::uint8_t* p) { return p[0] | p[1] << 8; }
inline std::uint32_t BmpU32(const std::uint8_t* p) { return BmpU16(p) | BmpU16(p + 2) << 16; }

struct BmpHeader {
  static constexpr std::size_t kFileHeaderBytes = 14;
  static constexpr std::size_t kInfoHeaderBytes = 40;  // BITMAPINFOHEADER

  std::uint32_t pixelOffset = 0;  // where the rows begin
  std::uint32_t headerSize = 0;   // of the info header
  std::int32_t width = 0;
  std::int32_t height = 0;        // negative when the rows run from the top down
  std::uint32_t planes = 0;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = 0;

  bool TopDown() const { return height < 0; }
  // The picture's size, the height without its sign (clamped so that the
  // size limits report a header past them).
  QSize Size() const;
};

// The header when `data` begins with "BM" and an info header of 40 bytes or
// more; nothing otherwise (the older 12-byte headers among them).
std::optional<BmpHeader> ReadBmpHeader(const std::uint8_t* data, std::size_t size);

}  // namespace media
