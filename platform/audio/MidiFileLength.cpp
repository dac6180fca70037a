/*
 * Computes a MIDI file's playing time without playing it. The whole file is read into memory, and
 * each track chunk is walked for its last tick while its tempo changes go into one map shared by
 * the tracks. The ticks are then turned into seconds, either by a fixed time code rate or piece by
 * piece between tempo changes.
 */
#include "platform/audio/MidiFileLength.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace audio {

namespace {

constexpr std::size_t kLargestMidiFile = 16u << 20;
// Holds until the first tempo event: 120 quarter notes a minute.
constexpr double kDefaultMicrosecondsPerQuarter = 500000.0;

// A bounded cursor over part of the bytes, which it refers to and does not copy. A read past the
// end yields zeros and clears ok_ for good, so callers can read several fields and check once.
class ByteReader {
 public:
  ByteReader(const std::vector<unsigned char>& bytes, std::size_t begin, std::size_t end)
      : bytes_(bytes), at_(begin), end_(end) {}
  bool AtEnd() const { return at_ >= end_; }
  bool Ok() const { return ok_; }
  std::size_t Position() const { return at_; }
  unsigned Byte() {
    if (at_ >= end_) {
      ok_ = false;
      return 0;
    }
    return bytes_[at_++];
  }
  std::uint32_t Big(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  // Seven bits a byte, high bit set on all but the last: 0x81 0x48 gives 1 * 128 + 72 = 200. A
  // fourth byte that still asks for more is an error.
  std::uint32_t Variable() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const unsigned byte = Byte();
      value = value << 7 | (byte & 0x7f);
      if (!(byte & 0x80)) return value;
    }
    ok_ = false;
    return value;
  }
  void Skip(std::size_t count) {
    if (count > end_ - at_) ok_ = false;
    // Stops at the end, so a chunk length that overruns the file still leaves a usable position.
    at_ = std::min(end_, at_ + count);
  }

 private:
  const std::vector<unsigned char>& bytes_;
  std::size_t at_;
  std::size_t end_;
  bool ok_ = true;
};

// Reads one track's events: its tempo changes into `tempos` (tick to
// microseconds a quarter note); returns the tick of its last event.
std::uint64_t ReadTrack(ByteReader& track, std::map<std::uint64_t, double>& tempos) {
  std::uint64_t tick = 0;
  unsigned status = 0;
  while (!track.AtEnd() && track.Ok()) {
    tick += track.Variable();
    unsigned byte = track.Byte();
    if (byte == 0xff) {
      const unsigned type = track.Byte();
      const std::uint32_t length = track.Variable();
      if (type == 0x51 && length == 3) {
        // Tracks share the map, so a tempo read later for the same tick replaces the earlier one.
        tempos[tick] = static_cast<double>(track.Big(3));
      } else {
        track.Skip(length);
      }
      if (type == 0x2f) break;
      continue;
    }
    if (byte == 0xf0 || byte == 0xf7) {
      track.Skip(track.Variable());
      continue;
    }
    // A channel message; without a status byte of its own it repeats the last one's.
    int dataBytes = 0;
    if (byte & 0x80) {
      status = byte;
    } else if (status) {
      dataBytes = -1;  // this byte was the first data byte
    } else {
      return tick;
    }
    const unsigned kind = status & 0xf0;
    // With a repeated status one data byte is already consumed: a note-on (0x90) has -1 + 2 = 1
    // left to skip, a program change (0xc0) has 0.
    dataBytes += kind == 0xc0 || kind == 0xd0 ? 1 : 2;
    track.Skip(static_cast<std::size_t>(dataBytes));
  }
  return tick;
}

}  // namespace

double MidiFileSeconds(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > kLargestMidiFile) return -1.0;
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ByteReader file(bytes, 0, bytes.size());
  if (file.Big(4) != 0x4d546864) return -1.0;  // "MThd"
  const std::uint32_t headerLength = file.Big(4);
  if (headerLength < 6) return -1.0;
  file.Big(2);  // format
  const unsigned tracks = file.Big(2);
  const unsigned division = file.Big(2);
  file.Skip(headerLength - 6);
  if (!file.Ok() || division == 0) return -1.0;

  std::map<std::uint64_t, double> tempos;
  std::uint64_t lastTick = 0;
  // The header's track count is only an upper limit; a file that breaks off early is measured by
  // the tracks found so far.
  for (unsigned i = 0; i < tracks && !file.AtEnd(); ++i) {
    const std::uint32_t id = file.Big(4);
    const std::uint32_t length = file.Big(4);
    if (!file.Ok()) break;
    const std::size_t begin = file.Position();
    file.Skip(length);
    if (id != 0x4d54726b) continue;  // not "MTrk"
    ByteReader track(bytes, begin, file.Position());
    // Tracks run side by side from tick 0, so the longest one sets the length.
    lastTick = std::max(lastTick, ReadTrack(track, tempos));
  }

  // The high byte is a negative frame rate: 0xe728 means 25 frames of 40 ticks, so tick 3000 lies
  // at 3 s.
  if (division & 0x8000) {
    // Time code: frames a second times ticks a frame.
    const int framesPerSecond = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
    const int ticksPerFrame = static_cast<int>(division & 0xff);
    if (framesPerSecond <= 0 || ticksPerFrame <= 0) return -1.0;
    return static_cast<double>(lastTick) / (framesPerSecond * ticksPerFrame);
  }
  double seconds = 0;
  std::uint64_t tick = 0;
  double microsecondsPerQuarter = kDefaultMicrosecondsPerQuarter;
  // Each stretch is timed with the tempo in force before the change. At 480 ticks a quarter, a
  // change to 1000000 at tick 480 and a last tick of 960 give 0.5 + 1.0 = 1.5 s.
  for (const auto& [at, tempo] : tempos) {
    if (at >= lastTick) break;
    seconds += static_cast<double>(at - tick) * microsecondsPerQuarter / 1e6 / division;
    tick = at;
    microsecondsPerQuarter = tempo;
  }
  seconds += static_cast<double>(lastTick - tick) * microsecondsPerQuarter / 1e6 / division;
  return seconds;
}

}  // namespace audio
