// libFuzzer target over the media load path: the content probe, then, for
// pictures, the header checks and the decoder, fitted and cropped; for
// movies, the container, the header checks and the first frames, converted
// to a small panel's size. The seeds are the fixtures (tests/fixtures/media),
// among them a movie whose header claims frames 524 448 pixels wide.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/media/ImageDecoder.h"
#include "platform/media/MediaProbe.h"
#include "platform/media/MovieDecoder.h"
#include "platform/base/Exception.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavformat/avformat.h>
}

namespace {

// The demuxer reads a path: the input goes into a memory file.
class MemoryFile {
 public:
  MemoryFile(const std::uint8_t* data, std::size_t size) : fd_(::memfd_create("fuzz-movie", MFD_CLOEXEC)) {
    if (fd_ >= 0 && ::write(fd_, data, size) != static_cast<ssize_t>(size)) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~MemoryFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ok() const { return fd_ >= 0; }
  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

void DecodeMovie(const std::uint8_t* data, std::size_t size, QSize bound) {
  MemoryFile file(data, size);
  if (!file.Ok()) return;
  try {
    media::MovieDemuxer demuxer(file.Path(), "\"fuzz input\"");
    media::VideoDecoder video(demuxer.VideoStream(), demuxer.StartSeconds(), "\"fuzz input\"");
    media::FrameScaler scaler;
    const QSize shown = media::FitWithin(video.NativeSize(), bound);
    int frames = 0;
    for (int packets = 0; packets < 64 && frames < 3; ++packets) {
      media::PacketPtr packet = demuxer.Read();
      if (packet && packet->stream_index != demuxer.VideoStream()->index) continue;
      video.Send(packet.get());
      while (media::FramePtr frame = video.Receive()) {
        const QImage picture = scaler.Convert(*frame, shown);
        if (picture.width() > bound.width() || picture.height() > bound.height()) __builtin_trap();
        ++frames;
      }
      if (!packet) break;
    }
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The load path hands the decoders padded buffers.
  std::vector<std::uint8_t> padded(size + media::kDecodePadding, 0);
  if (size) std::memcpy(padded.data(), data, size);
  const media::ProbeResult probe = media::ProbeBytes(padded.data(), size);
  // The last byte picks the panel: fitted into a small one, or cropped.
  const std::uint8_t pick = size ? data[size - 1] : 0;
  const media::ImageRequest request{QSize(16 + pick % 200, 16 + pick / 2),
                                    pick & 1 ? media::ImageFit::Crop : media::ImageFit::Within};
  if (probe.kind == media::MediaKind::Movie) {
    DecodeMovie(data, size, request.bound);
    return 0;
  }
  if (!media::IsDecodableImageFormat(probe.format)) return 0;
  try {
    const media::DecodedImage image = media::DecodeImage(padded.data(), size, probe.format, request, "\"fuzz input\"");
    if (image.picture.width() > request.bound.width() || image.picture.height() > request.bound.height()) __builtin_trap();
  } catch (const Exception&) {
  }
  return 0;
}
