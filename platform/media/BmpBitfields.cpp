/*
 * Decodes 16- and 32-bit BMP pictures whose colours are laid out by bit masks. DecodeBmpBitfields
 * checks the masks, the picture's size and the extent of its pixels before it allocates the
 * picture, then turns each row into ARGB through one Channel per mask. HasBmpBitfields applies the
 * same header test beforehand, so a caller can tell whether this decoder fits.
 */
#include "platform/media/BmpBitfields.h"

#include <bit>
#include <cstdlib>

#include "platform/media/BmpHeader.h"
#include "platform/media/ImageHeader.h"
#include "platform/media/LoadErrors.h"
#include "platform/base/Exception.h"

namespace media {
namespace {

// Red, green, blue, alpha: in or just after a 40-byte header.
constexpr std::size_t kMasks = BmpHeader::kFileHeaderBytes + BmpHeader::kInfoHeaderBytes;
constexpr std::uint32_t kBitfields = 3;
constexpr std::uint32_t kAlphaBitfields = 6;

bool IsBitfields(const BmpHeader& header) {
  return (header.bitsPerPixel == 16 || header.bitsPerPixel == 32) &&
         (header.compression == kBitfields || header.compression == kAlphaBitfields);
}

// One channel's mask: where its bits lie and how its values reach 0..255.
class Channel {
 public:
  Channel() = default;
  // A mask of 0xF800 gives shift_ 11 and max_ 31. An empty mask skips countr_zero, whose answer of
  // 32 would be too wide a shift.
  explicit Channel(std::uint32_t mask)
      : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask ? mask >> shift_ : 0) {}

  bool Present() const { return mask_ != 0; }
  // One run of set bits.
  bool Contiguous() const { return (max_ & (max_ + 1)) == 0; }
  // Scales to 0..255 with rounding: with max_ 31, a value of 16 gives (4080 + 15) / 31 = 132. Call
  // it only when Present(), since an empty mask would divide by zero.
  std::uint8_t Of(std::uint32_t pixel) const {
    const std::uint64_t value = (pixel & mask_) >> shift_;
    return static_cast<std::uint8_t>((value * 255 + max_ / 2) / max_);
  }

 private:
  std::uint32_t mask_ = 0;
  int shift_ = 0;
  // 64 bits wide, so that max_ + 1 in Contiguous does not wrap for a mask of all 32 bits.
  std::uint64_t max_ = 0;
};

}  // namespace

bool HasBmpBitfields(const std::uint8_t* data, std::size_t size) {
  const std::optional<BmpHeader> header = ReadBmpHeader(data, size);
  return header && IsBitfields(*header);
}

QImage DecodeBmpBitfields(const std::uint8_t* data, std::size_t size, const std::string& fileLabel) {
  const std::optional<BmpHeader> header = ReadBmpHeader(data, size);
  if (!header || !IsBitfields(*header)) FailDamaged(fileLabel, "not a bit-field BMP");
  const std::uint32_t headerSize = header->headerSize;
  const std::uint32_t bits = header->bitsPerPixel;
  // A 40-byte header carries the alpha mask only for BI_ALPHABITFIELDS; the
  // longer ones carry it from their 56th byte on.
  const bool hasAlphaMask = header->compression == kAlphaBitfields || headerSize >= 56;
  if (size < kMasks + (hasAlphaMask ? 16 : 12)) FailDamaged(fileLabel, "the bit masks are cut short");
  const Channel red(BmpU32(data + kMasks)), green(BmpU32(data + kMasks + 4)), blue(BmpU32(data + kMasks + 8));
  const Channel alpha(hasAlphaMask ? BmpU32(data + kMasks + 12) : 0);
  const std::uint64_t pixelMax = bits == 16 ? 0xFFFFu : 0xFFFFFFFFu;
  for (std::size_t i = 0; i < (hasAlphaMask ? 4u : 3u); ++i) {
    if (BmpU32(data + kMasks + 4 * i) > pixelMax) FailDamaged(fileLabel, "a bit mask lies outside the pixel");
  }
  if (!red.Present() || !green.Present() || !blue.Present()) FailDamaged(fileLabel, "a colour has no bit mask");
  // An absent alpha mask passes, since a max_ of 0 counts as contiguous.
  if (!red.Contiguous() || !green.Contiguous() || !blue.Contiguous() || !alpha.Contiguous()) {
    FailDamaged(fileLabel, "a bit mask is not one run of bits");
  }

  const std::int32_t width = header->width;
  const bool topDown = header->TopDown();
  // Widened before llabs, as the lowest 32-bit height has no positive counterpart in 32 bits.
  const std::int64_t height = std::llabs(static_cast<std::int64_t>(header->height));
  const QSize pictureSize = header->Size();
  if (width <= 0 || height <= 0) FailDamaged(fileLabel, "the picture has no pixels");
  if (ExceedsDecodeLimits(pictureSize)) throw Exception(PictureTooLargeMessage(fileLabel, pictureSize));
  // Rows are padded to 4 bytes: 3 pixels of 16 bits are 48 bits, and (48 + 31) / 32 * 4 = 8 bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  const std::uint64_t offset = header->pixelOffset;
  // The offset is tested first, or size - offset would wrap around to a huge number.
  if (offset > size || stride * static_cast<std::uint64_t>(height) > size - offset) {
    FailDamaged(fileLabel, "the pixels are cut short");
  }

  QImage picture(pictureSize, QImage::Format_ARGB32);
  if (picture.isNull()) FailOutOfMemory(fileLabel);
  bool anyClear = false, allZeroAlpha = true;
  for (int y = 0; y < pictureSize.height(); ++y) {
    // Unless the picture is top-down, its last row is stored first, so y = 0 reads the last stored
    // row.
    const std::uint8_t* row = data + offset + stride * static_cast<std::uint64_t>(topDown ? y : pictureSize.height() - 1 - y);
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = bits == 16 ? BmpU16(row + 2 * x) : BmpU32(row + 4 * x);
      const int a = alpha.Present() ? alpha.Of(pixel) : 255;
      anyClear = anyClear || a != 255;
      allZeroAlpha = allZeroAlpha && a == 0;
      out[x] = qRgba(red.Of(pixel), green.Of(pixel), blue.Of(pixel), a);
    }
  }
  // Many writers leave the alpha of an opaque picture at zero: a picture
  // wholly transparent is taken as one without alpha.
  if (allZeroAlpha) {
    // RGB32 expects an alpha byte of 255, so it is filled in before the format changes.
    for (int y = 0; y < picture.height(); ++y) {
      auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < width; ++x) out[x] |= 0xFF000000u;
    }
  }
  // Both formats use 32 bits a pixel in the same order, so the change only relabels them.
  if (!anyClear || allZeroAlpha) picture.reinterpretAsFormat(QImage::Format_RGB32);
  return picture;
}

}  // namespace media
