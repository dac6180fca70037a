/*
 * Picks the header fields out of raw bytes at fixed offsets, after one length check for 54 bytes
 * that covers every read.
 */
#include "platform/media/BmpHeader.h"

#include <algorithm>
#include <cstdlib>

namespace media {

QSize BmpHeader::Size() const {
  // Widened before the sign is dropped, because -2147483648 has no positive 32-bit counterpart; it
  // becomes 2147483648 here and is then cut to 1000000000, which fits an int.
  const std::int64_t rows = std::llabs(static_cast<std::int64_t>(height));
  return QSize(width, static_cast<int>(std::min<std::int64_t>(rows, 1'000'000'000)));
}

std::optional<BmpHeader> ReadBmpHeader(const std::uint8_t* data, std::size_t size) {
  if (size < BmpHeader::kFileHeaderBytes + BmpHeader::kInfoHeaderBytes || data[0] != 'B' || data[1] != 'M')
    return std::nullopt;
  BmpHeader header;
  header.pixelOffset = BmpU32(data + 10);
  header.headerSize = BmpU32(data + 14);
  if (header.headerSize < BmpHeader::kInfoHeaderBytes) return std::nullopt;
  header.width = static_cast<std::int32_t>(BmpU32(data + 18));
  header.height = static_cast<std::int32_t>(BmpU32(data + 22));
  header.planes = BmpU16(data + 26);
  header.bitsPerPixel = BmpU16(data + 28);
  header.compression = BmpU32(data + 30);
  return header;
}

}  // namespace media
