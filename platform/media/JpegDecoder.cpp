#include "platform/media/JpegDecoder.h"

// clang-format off
#include <cstdio>  // jpeglib.h uses FILE without including its header
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>

#include "platform/media/ImageHeader.h"
#include "platform/media/LoadErrors.h"
#include "platform/base/Exception.h"

namespace media {
namespace {

// What libjpeg may allocate for one picture besides the pixels we hand it:
// the DCT coefficients of four full-size components of the largest picture
// a load takes (a progressive CMYK JPEG keeps them all), and room for its
// tables and row buffers.
constexpr long kMaxJpegWorkBytes = static_cast<long>(kMaxImagePixels) * 4 * 2 + (16L << 20);

// A progressive picture has about ten scans; thousands only make a
// damaged or hostile file take minutes.
constexpr int kMaxScans = 1000;

// libjpeg reports a fatal error by calling error_exit, which must not
// return. Ours keeps the message and jumps back into the step that called
// the library (see Decompressor); only libjpeg's C frames lie in between.
struct ErrorTrap {
  jpeg_error_mgr manager;  // first, so that libjpeg's pointer is ours
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

ErrorTrap& TrapOf(j_common_ptr info) { return *reinterpret_cast<ErrorTrap*>(info->err); }

[[noreturn]] void JumpOnError(j_common_ptr info) {
  ErrorTrap& trap = TrapOf(info);
  (*info->err->format_message)(info, trap.message);
  std::longjmp(trap.jump, 1);
}

// Warnings (corrupt data, a file cut short) are counted by libjpeg and not
// printed: the picture shows what was decoded.
void DropMessage(j_common_ptr) {}

void LimitScans(j_common_ptr info) {
  if (!info->is_decompressor || reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= kMaxScans) return;
  ErrorTrap& trap = TrapOf(info);
  std::snprintf(trap.message, sizeof trap.message, "more than %d scans", kMaxScans);
  std::longjmp(trap.jump, 1);
}

// Adobe's CMYK (and YCCK) JPEGs store inverted inks, 255 for none; the
// rest plain inks. Either way the colour is each ink's complement times
// black's.
void CmykRowToBgra(const JSAMPLE* cmyk, std::uint8_t* bgra, JDIMENSION width, bool inverted) {
  const int flip = inverted ? 0 : 255;
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgra += 4) {
    const int c = cmyk[0] ^ flip, m = cmyk[1] ^ flip, y = cmyk[2] ^ flip, k = cmyk[3] ^ flip;
    bgra[0] = static_cast<std::uint8_t>((y * k + 127) / 255);
    bgra[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
    bgra[2] = static_cast<std::uint8_t>((c * k + 127) / 255);
    bgra[3] = 255;
  }
}

// One decompression. Every step that calls libjpeg sets the jump target
// first and holds no object with a destructor, so that a jump out of
// libjpeg leaves nothing behind; it returns false then, with the reason in
// Message(). The C++ work (allocation, exceptions) happens between steps.
class Decompressor {
 public:
  Decompressor() {
    info_.err = jpeg_std_error(&trap_.manager);
    trap_.manager.error_exit = JumpOnError;
    trap_.manager.output_message = DropMessage;
    trap_.progress.progress_monitor = LimitScans;
    trap_.message[0] = '\0';
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
  ~Decompressor() {
    if (created_) jpeg_destroy_decompress(&info_);
  }

  const char* Message() const { return trap_.message; }
  const jpeg_decompress_struct& Info() const { return info_; }

  bool ReadHeader(const std::uint8_t* data, std::size_t size) {
    if (setjmp(trap_.jump)) return false;
    jpeg_create_decompress(&info_);
    created_ = true;
    info_.mem->max_memory_to_use = kMaxJpegWorkBytes;
    info_.progress = &trap_.progress;
    jpeg_mem_src(&info_, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info_, TRUE);
    return true;
  }

  bool Start(int reduction) {
    if (setjmp(trap_.jump)) return false;
    info_.scale_num = 1;
    info_.scale_denom = 1u << std::clamp(reduction, 0, 3);
    info_.out_color_space = IsCmyk() ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&info_);
    return true;
  }

  // Decodes every row into `pixels` (output_width x output_height, 32-bit).
  bool ReadRows(std::uint8_t* pixels, std::ptrdiff_t stride) {
    if (setjmp(trap_.jump)) return false;
    if (IsCmyk()) {
      JSAMPARRAY cmyk = (*info_.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info_), JPOOL_IMAGE,
                                                   info_.output_width * 4, 1);
      while (info_.output_scanline < info_.output_height) {
        std::uint8_t* row = pixels + stride * info_.output_scanline;
        if (jpeg_read_scanlines(&info_, cmyk, 1) != 1) break;
        CmykRowToBgra(cmyk[0], row, info_.output_width, info_.saw_Adobe_marker);
      }
      return true;
    }
    JSAMPROW rows[16];
    while (info_.output_scanline < info_.output_height) {
      const JDIMENSION count = std::min<JDIMENSION>(16, info_.output_height - info_.output_scanline);
      for (JDIMENSION i = 0; i < count; ++i) rows[i] = pixels + stride * (info_.output_scanline + i);
      if (jpeg_read_scanlines(&info_, rows, count) == 0) break;
    }
    return true;
  }

 private:
  bool IsCmyk() const { return info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK; }

  jpeg_decompress_struct info_{};
  ErrorTrap trap_{};
  bool created_ = false;
};

}  // namespace

std::optional<JpegPicture> DecodeJpeg(const std::uint8_t* data, std::size_t size, int reduction,
                                      const std::string& fileLabel) {
  Decompressor jpeg;
  // A header libjpeg does not take (lossless or 12-bit coding, or damage)
  // is for the other decoder to judge.
  if (!jpeg.ReadHeader(data, size)) return std::nullopt;
  const QSize native(static_cast<int>(jpeg.Info().image_width), static_cast<int>(jpeg.Info().image_height));
  RequireDecodableSize(native, fileLabel);

  // libjpeg's own text goes to the log only.
  if (!jpeg.Start(reduction)) FailDamaged(fileLabel, jpeg.Message());
  JpegPicture result;
  result.nativeSize = native;
  result.picture = QImage(static_cast<int>(jpeg.Info().output_width), static_cast<int>(jpeg.Info().output_height),
                          QImage::Format_RGB32);
  if (result.picture.isNull()) FailOutOfMemory(fileLabel);
  if (!jpeg.ReadRows(result.picture.bits(), result.picture.bytesPerLine())) FailDamaged(fileLabel, jpeg.Message());
  return result;
}

}  // namespace media
