// libFuzzer target over the media load path: the content probe, then, for
// pictures, the header checks and the decoder, fitted and cropped.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/media/ImageDecoder.h"
#include "platform/media/MediaProbe.h"
#include "platform/vcl/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The load path hands the decoders padded buffers.
  std::vector<std::uint8_t> padded(size + media::kDecodePadding, 0);
  if (size) std::memcpy(padded.data(), data, size);
  const media::ProbeResult probe = media::ProbeBytes(padded.data(), size);
  if (!media::IsDecodableImageFormat(probe.format)) return 0;
  // The last byte picks the panel: fitted into a small one, or cropped.
  const std::uint8_t pick = size ? data[size - 1] : 0;
  const media::ImageRequest request{QSize(16 + pick % 200, 16 + pick / 2),
                                    pick & 1 ? media::ImageFit::Crop : media::ImageFit::Within};
  try {
    const media::DecodedImage image = media::DecodeImage(padded.data(), size, probe.format, request, "\"fuzz input\"");
    if (image.picture.width() > request.bound.width() || image.picture.height() > request.bound.height()) __builtin_trap();
  } catch (const Exception&) {
  }
  return 0;
}
