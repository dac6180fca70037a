/*
 * Checks a sound file's header and, when it holds plain PCM at the mix rate, serves its samples as
 * stereo floats. OpenPcmWave has ReadLayout find the format and the sample data; a file with
 * another layout gives null, while one that cannot be opened throws. The source then owns the
 * descriptor and reads with pread from a frame position of its own, which Read advances and Seek
 * sets.
 */
#include "platform/audio/PcmWaveSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/Exception.h"

namespace audio {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  throw Exception("Cannot play the sound file \"" + path + "\": " + why);
}

// The top byte is widened before its shift: as an int, a byte of 128 or more shifted by 24 would
// run into the sign bit.
std::uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct Layout {
  int channels = 0;
  int bits = 0;
  off_t dataStart = 0;
  std::int64_t frames = 0;
};

// Reads the chunks up to "data"; false for anything but PCM at the mix rate.
bool ReadLayout(int fd, off_t fileSize, Layout* layout) {
  unsigned char riff[12];
  if (pread(fd, riff, sizeof riff, 0) != static_cast<ssize_t>(sizeof riff)) return false;
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return false;
  bool haveFormat = false;
  off_t at = 12;
  // Looks at no more than 64 chunks, so a file of countless tiny ones cannot hold the caller up;
  // without "data" among them the answer is false.
  for (int chunks = 0; chunks < 64 && at + 8 <= fileSize; ++chunks) {
    unsigned char head[8];
    if (pread(fd, head, sizeof head, at) != static_cast<ssize_t>(sizeof head)) return false;
    const std::uint32_t size = Le32(head + 4);
    const off_t body = at + 8;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      unsigned char fmt[40] = {};
      const std::size_t want = std::min<std::size_t>(size, sizeof fmt);
      if (size < 16 || pread(fd, fmt, want, body) != static_cast<ssize_t>(want)) return false;
      std::uint16_t tag = Le16(fmt);
      if (tag == 0xFFFE && size >= 40) tag = Le16(fmt + 24);  // the extensible form's sub-format
      layout->channels = Le16(fmt + 2);
      const std::uint32_t rate = Le32(fmt + 4);
      const std::uint16_t blockAlign = Le16(fmt + 12);
      layout->bits = Le16(fmt + 14);
      if (tag != 1 || rate != static_cast<std::uint32_t>(kSampleRate)) return false;
      if (layout->channels != 1 && layout->channels != 2) return false;
      if (layout->bits != 8 && layout->bits != 16) return false;
      // Frames must be packed without padding, as Read steps by this same product: 16-bit stereo
      // is 2 * 16 / 8 = 4 bytes.
      if (blockAlign != layout->channels * layout->bits / 8) return false;
      haveFormat = true;
    } else if (std::memcmp(head, "data", 4) == 0) {
      if (!haveFormat) return false;
      // The chunk may claim more bytes than the file holds; only those present count, and the
      // division drops a trailing partial frame.
      const std::int64_t available = std::max<std::int64_t>(0, fileSize - body);
      const std::int64_t bytes = std::min<std::int64_t>(size, available);
      layout->dataStart = body;
      layout->frames = bytes / (layout->channels * layout->bits / 8);
      return true;
    }
    // Chunks start at even offsets: a body of 5 bytes is followed by a pad byte, so the next head
    // lies 6 bytes on.
    at = body + size + (size & 1);
  }
  return false;
}

class PcmWaveSource final : public Source {
 public:
  PcmWaveSource(int fd, const Layout& layout) : fd_(fd), layout_(layout) {}
  ~PcmWaveSource() override { close(fd_); }
  PcmWaveSource(const PcmWaveSource&) = delete;
  PcmWaveSource& operator=(const PcmWaveSource&) = delete;

  std::size_t Read(float* out, std::size_t frames) override {
    const std::int64_t left = layout_.frames - position_;
    const std::size_t n = static_cast<std::size_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(left, frames)));
    if (n == 0) return 0;
    const int frameBytes = layout_.channels * layout_.bits / 8;
    bytes_.resize(n * static_cast<std::size_t>(frameBytes));
    const ssize_t got = pread(fd_, bytes_.data(), bytes_.size(), layout_.dataStart + position_ * frameBytes);
    if (got <= 0) {
      position_ = layout_.frames;  // the file shrank under us: the sound ends here
      return 0;
    }
    const std::size_t read = static_cast<std::size_t>(got) / static_cast<std::size_t>(frameBytes);
    for (std::size_t f = 0; f < read; ++f) {
      float left = 0, right = 0;
      const unsigned char* p = bytes_.data() + f * static_cast<std::size_t>(frameBytes);
      // 8-bit samples are unsigned around 128, so 0 becomes -1.0 and 255 about 0.99; 16-bit ones
      // are signed. Mono goes to both sides.
      if (layout_.bits == 8) {
        left = (p[0] - 128) / 128.0f;
        right = layout_.channels == 2 ? (p[1] - 128) / 128.0f : left;
      } else {
        left = static_cast<std::int16_t>(Le16(p)) / 32768.0f;
        right = layout_.channels == 2 ? static_cast<std::int16_t>(Le16(p + 2)) / 32768.0f : left;
      }
      out[f * 2] = left;
      out[f * 2 + 1] = right;
    }
    position_ += static_cast<std::int64_t>(read);
    return read;
  }

  double DurationSeconds() const override { return static_cast<double>(layout_.frames) / kSampleRate; }

  bool Seek(double seconds) override {
    // Times out of range land on the nearest end: -1 gives frame 0, and after a time past the end
    // Read returns 0.
    position_ = std::clamp<std::int64_t>(static_cast<std::int64_t>(seconds * kSampleRate), 0, layout_.frames);
    return true;
  }

 private:
  int fd_;
  Layout layout_;
  std::int64_t position_ = 0;
  std::vector<unsigned char> bytes_;
};

}  // namespace

std::unique_ptr<Source> OpenPcmWave(const std::string& path) {
  // O_NONBLOCK keeps open from hanging on a FIFO that has no writer; the check for a regular file
  // then turns it away.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail(path, std::strerror(errno));
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    Fail(path, "not a regular file");
  }
  Layout layout;
  if (!ReadLayout(fd, st.st_size, &layout)) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<PcmWaveSource>(fd, layout);
}

}  // namespace audio
