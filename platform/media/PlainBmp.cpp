#include "platform/media/PlainBmp.h"

#include <cstdlib>

#include "platform/media/ImageHeader.h"

namespace media {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;  // BITMAPINFOHEADER; the longer headers begin the same way

std::uint32_t U16(const std::uint8_t* p) { return p[0] | p[1] << 8; }
std::uint32_t U32(const std::uint8_t* p) { return U16(p) | U16(p + 2) << 16; }
std::int32_t I32(const std::uint8_t* p) { return static_cast<std::int32_t>(U32(p)); }

}  // namespace

std::optional<QImage> DecodePlainBmp(const std::uint8_t* data, std::size_t size) {
  if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') return std::nullopt;
  const std::uint32_t offset = U32(data + 10);
  const std::uint32_t headerSize = U32(data + kFileHeader);
  const std::int32_t width = I32(data + 18), height = I32(data + 22);
  if (headerSize < kInfoHeader || headerSize > 124 || U16(data + 26) != 1 || U16(data + 28) != 24 ||
      U32(data + 30) != 0 || width <= 0 || height == 0 || height == INT32_MIN)
    return std::nullopt;
  const QSize native(width, std::abs(height));
  if (ExceedsDecodeLimits(native)) return std::nullopt;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if (offset < kFileHeader + headerSize || offset > size ||
      (size - offset) / stride < static_cast<std::size_t>(native.height()))
    return std::nullopt;

  QImage picture(native, QImage::Format_RGB32);
  if (picture.isNull()) return std::nullopt;
  // Rows run from the bottom up unless the height is negative.
  for (int y = 0; y < native.height(); ++y) {
    const std::uint8_t* row = data + offset + stride * static_cast<std::size_t>(height > 0 ? native.height() - 1 - y : y);
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x, row += 3) out[x] = qRgb(row[2], row[1], row[0]);
  }
  return picture;
}

}  // namespace media
