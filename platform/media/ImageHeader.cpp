/*
 * Works out a picture's width and height from its raw header bytes, without decoding a pixel.
 * ReadImageHeaderSize picks a parser by format name; the parsers ask Reader::Has for a range
 * before they use the unchecked U8, U16 and U32 reads, and give nothing when bytes they need are
 * absent. One segment walk serves both the JPEG size and JpegFrameMarker. Parsing does not apply
 * the limits: that takes a separate call to RequireDecodableSize or ExceedsDecodeLimits.
 */
#include "platform/media/ImageHeader.h"

#include <cstdlib>

#include "platform/media/LoadErrors.h"
#include "platform/base/Exception.h"

namespace media {
namespace {

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  // Subtracts rather than adds, since offset + count could wrap round; the first test keeps size_
  // - offset from doing so. With 10 bytes, offset 8 and count 4 fail because only 2 are left.
  bool Has(std::size_t offset, std::size_t count) const { return offset <= size_ && count <= size_ - offset; }
  std::uint32_t U16le(std::size_t o) const { return data_[o] | data_[o + 1] << 8; }
  std::uint32_t U16be(std::size_t o) const { return data_[o] << 8 | data_[o + 1]; }
  std::uint32_t U32le(std::size_t o) const { return U16le(o) | U16le(o + 2) << 16; }
  std::uint32_t U32be(std::size_t o) const { return U16be(o) << 16 | U16be(o + 2); }
  std::uint8_t U8(std::size_t o) const { return data_[o]; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A zero side passes through unchanged and is left for RequireDecodableSize to refuse.
std::optional<QSize> Make(std::int64_t width, std::int64_t height) {
  // Sizes beyond int are clamped so that the limit check reports them.
  auto clamp = [](std::int64_t v) { return static_cast<int>(v > 1'000'000'000 ? 1'000'000'000 : v); };
  return QSize(clamp(width), clamp(height));
}

std::optional<QSize> BmpSize(const Reader& r) {
  if (!r.Has(14, 4)) return std::nullopt;
  const std::uint32_t dib = r.U32le(14);
  // The 12-byte header stores its sides as 16-bit numbers, the longer ones as signed 32-bit.
  if (dib == 12) {
    if (!r.Has(18, 4)) return std::nullopt;
    return Make(r.U16le(18), r.U16le(20));
  }
  if (!r.Has(18, 8)) return std::nullopt;
  const auto width = static_cast<std::int32_t>(r.U32le(18));
  const auto height = static_cast<std::int32_t>(r.U32le(22));
  // A negative height means rows stored top down, so only the magnitude counts. llabs works in 64
  // bits, where even -2147483648 has a positive counterpart.
  return Make(std::llabs(width), std::llabs(height));
}

std::optional<QSize> PngSize(const Reader& r) {
  if (!r.Has(16, 8)) return std::nullopt;
  return Make(r.U32be(16), r.U32be(20));
}

std::optional<QSize> PcxSize(const Reader& r) {
  if (!r.Has(4, 8)) return std::nullopt;
  // The header holds inclusive corners, hence the + 1: columns 0 to 639 make 640. The signed type
  // lets a corner pair in the wrong order show up as zero or less below.
  const std::int64_t width = static_cast<std::int64_t>(r.U16le(8)) - r.U16le(4) + 1;
  const std::int64_t height = static_cast<std::int64_t>(r.U16le(10)) - r.U16le(6) + 1;
  if (width <= 0 || height <= 0) return std::nullopt;
  return Make(width, height);
}

// Where the frame header (SOFn) of a JPEG begins: walks the segments from
// the start of image to the first frame header.
std::optional<std::size_t> JpegFrameOffset(const Reader& r) {
  if (!r.Has(0, 2) || r.U8(0) != 0xFF || r.U8(1) != 0xD8) return std::nullopt;
  std::size_t o = 2;  // after SOI
  while (r.Has(o, 4)) {
    if (r.U8(o) != 0xFF) return std::nullopt;
    const std::uint8_t marker = r.U8(o + 1);
    // Extra 0xFF bytes may pad a marker, so step one byte and look again.
    if (marker == 0xFF) { ++o; continue; }
    // These markers stand alone, with no length field to skip by.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { o += 2; continue; }
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan before any frame header
    const std::uint32_t length = r.U16be(o + 2);
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return o;
    if (length < 2) return std::nullopt;
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16 puts
    // the next marker at 20.
    o += 2 + length;
  }
  return std::nullopt;
}

std::optional<QSize> JpegSize(const Reader& r) {
  const std::optional<std::size_t> o = JpegFrameOffset(r);
  if (!o || !r.Has(*o + 5, 4)) return std::nullopt;
  // Marker, length and precision take five bytes; then the height comes before the width.
  return Make(r.U16be(*o + 7), r.U16be(*o + 5));
}

std::optional<QSize> TiffSize(const Reader& r) {
  if (!r.Has(0, 8)) return std::nullopt;
  const bool little = r.U8(0) == 'I';
  auto u16 = [&](std::size_t o) { return little ? r.U16le(o) : r.U16be(o); };
  auto u32 = [&](std::size_t o) { return little ? r.U32le(o) : r.U32be(o); };
  const std::size_t ifd = u32(4);
  if (!r.Has(ifd, 2)) return std::nullopt;
  const std::uint32_t count = u16(ifd);
  std::int64_t width = -1, height = -1;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Entries of 12 bytes follow the 2-byte count, so entry 3 starts at ifd + 38.
    const std::size_t entry = ifd + 2 + 12 * static_cast<std::size_t>(i);
    // A directory cut short still gives a size if both tags came before the cut.
    if (!r.Has(entry, 12)) break;
    const std::uint32_t tag = u16(entry);
    if (tag != 256 && tag != 257) continue;
    const std::uint32_t type = u16(entry + 2);
    // Type 3 is a 16-bit value and type 4 a 32-bit one, both starting at byte 8 in either byte
    // order. Another type leaves -1, which ends in no size.
    const std::int64_t value = type == 3 ? u16(entry + 8) : type == 4 ? u32(entry + 8) : -1;
    (tag == 256 ? width : height) = value;
  }
  if (width < 0 || height < 0) return std::nullopt;
  return Make(width, height);
}

}  // namespace

std::optional<QSize> ReadImageHeaderSize(const std::string& format, const std::uint8_t* data, std::size_t size) {
  const Reader r(data, size);
  if (format == "bmp_pipe") return BmpSize(r);
  if (format == "png_pipe") return PngSize(r);
  if (format == "pcx_pipe") return PcxSize(r);
  if (format == "jpeg_pipe") return JpegSize(r);
  if (format == "tiff_pipe") return TiffSize(r);
  return std::nullopt;
}

std::optional<std::uint8_t> JpegFrameMarker(const std::uint8_t* data, std::size_t size) {
  const Reader r(data, size);
  const std::optional<std::size_t> o = JpegFrameOffset(r);
  if (!o) return std::nullopt;
  return r.U8(*o + 1);
}

bool ExceedsDecodeLimits(QSize size) {
  // Multiplied in 64 bits, as two sides clamped to 1'000'000'000 would overflow int.
  const std::int64_t pixels = static_cast<std::int64_t>(size.width()) * size.height();
  return size.width() > kMaxImageSide || size.height() > kMaxImageSide || pixels > kMaxImagePixels;
}

void RequireDecodableSize(QSize size, const std::string& fileLabel) {
  if (size.width() <= 0 || size.height() <= 0) FailDamaged(fileLabel, "the picture has no pixels");
  if (ExceedsDecodeLimits(size)) throw Exception(PictureTooLargeMessage(fileLabel, size));
}

}  // namespace media
