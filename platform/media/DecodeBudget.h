// A process-wide budget for the memory that picture decodes hold while they
// run: the file's bytes and the decoder's frame. Decodes on the page's
// worker threads, on the writing thread and refits all pass through it, so
// that a page of large pictures decodes a few at a time instead of one a
// core at once.
#pragma once

#include <QSize>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/media/ImageDecoder.h"

namespace media {

// What the decodes in flight may hold together. A decode estimated above it
// runs alone.
constexpr std::size_t kDecodeBudgetBytes = std::size_t{256} << 20;

// The bytes a decode of a picture holds at its height: the whole file, the
// decoder's frame (a JPEG's at the reduction it will be decoded at) and the
// picture kept. `claimed` is the header's size, when it could be read; without
// it the largest frame the limits allow is assumed.
std::size_t EstimateDecodeBytes(const std::string& format, const std::optional<QSize>& claimed,
                                std::uint64_t fileBytes, const ImageRequest& request);

// Held for the time of one decode: waits, in the order of arrival, until the
// estimate fits beside the decodes in flight (or none is in flight).
class DecodeAdmission {
 public:
  explicit DecodeAdmission(std::size_t bytes);
  ~DecodeAdmission();
  DecodeAdmission(const DecodeAdmission&) = delete;
  DecodeAdmission& operator=(const DecodeAdmission&) = delete;

 private:
  std::size_t bytes_;
};

}  // namespace media
