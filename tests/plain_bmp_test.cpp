// Uncompressed 24-bit BMPs read without the codec module: the same pixels
// as FFmpeg's decoder gives, and every other kind of BMP left to the module.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/ImageDecoder.h"
#include "platform/media/PlainBmp.h"

namespace {

// BMP files are built in memory, field by field, and handed to media::DecodePlainBmp. One test
// decodes the same bytes through media::DecodeImage as well and compares every pixel; the other
// changes one property at a time and expects no image. MakeBmp's default arguments describe the
// kind that is accepted, so each refused case differs from it in a visible way. The Put helpers
// overwrite bytes in place, so the vector must already be long enough.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
// Little-endian, low half first: 40000 is 0x9C40 and is stored as 40 9C 00 00.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

// A BMP of `width` x |height| pixels whose colours vary with x and y, so
// that a row or channel out of place shows; a negative height runs top-down.
std::vector<std::uint8_t> MakeBmp(int width, int height, int bits = 24, std::uint32_t compression = 0) {
  const int rows = height < 0 ? -height : height;
  // Rows are rounded up to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and become 16,
  // while 4 pixels take 12 and stay 12.
  const std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) / 4 * 4;
  std::vector<std::uint8_t> b(54 + stride * static_cast<std::size_t>(rows), 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  Put32(b, 10, 54);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<std::uint32_t>(width));
  // A height of -3 is stored as 0xFFFFFFFD, its two's complement, which a reader has to take as
  // signed to see a top-down picture.
  Put32(b, 22, static_cast<std::uint32_t>(height));
  Put16(b, 26, 1);
  Put16(b, 28, static_cast<std::uint32_t>(bits));
  Put32(b, 30, compression);
  Put32(b, 34, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(rows)));
  for (int row = 0; row < rows; ++row)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &b[54 + stride * static_cast<std::size_t>(row) + static_cast<std::size_t>(x * bits / 8)];
      p[0] = static_cast<std::uint8_t>(40 * x);         // blue
      p[1] = static_cast<std::uint8_t>(60 * row + 7);   // green
      p[2] = static_cast<std::uint8_t>(255 - 30 * x);   // red
    }
  return b;
}

struct SameAsFfmpegCase {
  const char* name;
  int width, height;
};

class PlainBmpSameAsFfmpeg : public ::testing::TestWithParam<SameAsFfmpegCase> {};

TEST_P(PlainBmpSameAsFfmpeg, GivesTheDecodersPixels) {
  const SameAsFfmpegCase& c = GetParam();
  std::vector<std::uint8_t> bytes = MakeBmp(c.width, c.height);
  const std::optional<QImage> plain = media::DecodePlainBmp(bytes.data(), bytes.size());
  ASSERT_TRUE(plain.has_value());
  // The sign of the height gives the row order alone, so the picture's size uses its absolute
  // value.
  const QSize native(c.width, c.height < 0 ? -c.height : c.height);
  ASSERT_EQ(plain->size(), native);
  EXPECT_EQ(plain->format(), QImage::Format_RGB32);

  // FFmpeg may read past the end of its input, hence the zero bytes. They are added after the
  // plain decoder has run on the exact size, and are left out of the length given to DecodeImage.
  bytes.resize(bytes.size() + media::kDecodePadding, 0);
  const media::DecodedImage ffmpeg =
      media::DecodeImage(bytes.data(), bytes.size() - media::kDecodePadding, "bmp_pipe", {native, media::ImageFit::Within}, "t.bmp");
  // Equal sizes are required first, so that the loops below stay within both pictures. Asking for
  // the native size avoids scaling, which would blend pixels.
  ASSERT_EQ(ffmpeg.picture.size(), native);
  for (int y = 0; y < native.height(); ++y)
    for (int x = 0; x < native.width(); ++x)
      ASSERT_EQ(plain->pixel(x, y), ffmpeg.picture.pixel(x, y)) << "at " << x << ", " << y;
}

// Width 4 needs no row padding, width 5 needs one byte, and so does the single pixel with its 3
// bytes.
INSTANTIATE_TEST_SUITE_P(Layouts, PlainBmpSameAsFfmpeg,
                         ::testing::Values(SameAsFfmpegCase{"BottomUp", 4, 3},
                                           SameAsFfmpegCase{"TopDown", 4, -3},
                                           SameAsFfmpegCase{"RowsPadded", 5, 4},
                                           SameAsFfmpegCase{"OnePixel", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LeftToModuleCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
};

TEST(PlainBmp, LeavesEveryOtherFileToTheCodecModule) {
  std::vector<std::uint8_t> cut = MakeBmp(6, 6);
  // A row of 6 pixels is 18 bytes plus 2 of padding, so the lost byte holds no colour. The file,
  // now 173 bytes instead of 174, must be refused all the same.
  cut.resize(cut.size() - 1);
  std::vector<std::uint8_t> wrongMagic = MakeBmp(2, 2);
  wrongMagic[0] = 'X';
  std::vector<std::uint8_t> noWidth = MakeBmp(2, 2);
  Put32(noWidth, 18, 0);
  std::vector<std::uint8_t> pixelsBeforeHeader = MakeBmp(2, 2);
  // Offset 10 says where the pixels start; 20 would place them inside the 54 bytes of headers.
  Put32(pixelsBeforeHeader, 10, 20);
  std::vector<std::uint8_t> headerOnly = MakeBmp(2, 2);
  headerOnly.resize(40);
  std::vector<std::uint8_t> huge = MakeBmp(2, 2);
  Put32(huge, 18, 40000);
  const LeftToModuleCase cases[] = {
      {"32 bits", MakeBmp(3, 3, 32)},
      {"8 bits", MakeBmp(4, 2, 8)},
      {"run-length coded", MakeBmp(4, 2, 24, 1)},
      {"bit fields", MakeBmp(4, 2, 24, 3)},
      {"pixels cut short", cut},
      {"not BM", wrongMagic},
      {"no width", noWidth},
      {"pixels inside the header", pixelsBeforeHeader},
      {"past the side limit", huge},
      {"header only", headerOnly},
  };
  for (const LeftToModuleCase& c : cases)
    EXPECT_FALSE(media::DecodePlainBmp(c.bytes.data(), c.bytes.size()).has_value()) << c.name;
}

}  // namespace
