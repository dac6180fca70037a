/*
 * Accepts only the plain 24-bit layout, checks that all rows lie inside the buffer, and then
 * copies them into a 32-bit image.
 */
#include "platform/media/PlainBmp.h"

#include "platform/media/BmpHeader.h"
#include "platform/media/ImageHeader.h"

namespace media {

std::optional<QImage> DecodePlainBmp(const std::uint8_t* data, std::size_t size) {
  const std::optional<BmpHeader> header = ReadBmpHeader(data, size);
  // INT32_MIN is refused because its height has no positive counterpart in 32 bits.
  if (!header || header->headerSize > 124 || header->planes != 1 || header->bitsPerPixel != 24 ||
      header->compression != 0 || header->width <= 0 || header->height == 0 || header->height == INT32_MIN)
    return std::nullopt;
  const QSize native = header->Size();
  if (ExceedsDecodeLimits(native)) return std::nullopt;
  // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
  const std::size_t stride = (static_cast<std::size_t>(header->width) * 3 + 3) / 4 * 4;
  const std::uint32_t offset = header->pixelOffset;
  // The offset is compared with the size before the unsigned subtraction, which would otherwise
  // wrap. Dividing by the stride avoids multiplying it by the height.
  if (offset < BmpHeader::kFileHeaderBytes + header->headerSize || offset > size ||
      (size - offset) / stride < static_cast<std::size_t>(native.height()))
    return std::nullopt;

  QImage picture(native, QImage::Format_RGB32);
  if (picture.isNull()) return std::nullopt;
  for (int y = 0; y < native.height(); ++y) {
    const int stored = header->TopDown() ? y : native.height() - 1 - y;
    const std::uint8_t* row = data + offset + stride * static_cast<std::size_t>(stored);
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < native.width(); ++x, row += 3) out[x] = qRgb(row[2], row[1], row[0]);
  }
  return picture;
}

}  // namespace media
