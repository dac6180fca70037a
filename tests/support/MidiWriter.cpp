/*
 * Builds the whole track in memory, then writes the header chunk and the track chunk to the file.
 * The order matters because the track's byte count stands before its data. Either an unopened file
 * or a failed write throws.
 */
#include "tests/support/MidiWriter.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace fixtures {
namespace {

constexpr int kTicksPerBeat = 480;

// Splits the value into groups of 7 bits, collected lowest first and written highest first; all
// but the last byte carry 0x80. 480 becomes 0x83 0x60. Five bytes hold any 32-bit value.
void PutVarLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t bytes[5];
  int n = 0;
  bytes[n++] = value & 0x7F;
  while ((value >>= 7) != 0) bytes[n++] = static_cast<std::uint8_t>(0x80 | (value & 0x7F));
  while (n > 0) out.push_back(bytes[--n]);
}

void PutBigEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteMidi(const std::string& path, const std::vector<MidiNote>& notes) {
  std::vector<std::uint8_t> track;
  // Tempo: 500000 microseconds a beat.
  track.insert(track.end(), {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
  // Program change to the acoustic grand piano on channel 1.
  track.insert(track.end(), {0x00, 0xC0, 0x00});
  for (const MidiNote& note : notes) {
    // A delta of 0 starts the note right where the one before it ended.
    track.insert(track.end(), {0x00, 0x90, static_cast<std::uint8_t>(note.key), static_cast<std::uint8_t>(note.velocity)});
    // The note's length is the delta before its note-off: 2 beats are 960 ticks.
    PutVarLength(track, static_cast<std::uint32_t>(note.beats * kTicksPerBeat));
    track.insert(track.end(), {0x80, static_cast<std::uint8_t>(note.key), 0x40});
  }
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});  // end of track

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  out.write("MThd", 4);
  PutBigEndian(out, 6, 4);
  PutBigEndian(out, 0, 2);  // type 0
  PutBigEndian(out, 1, 2);  // one track
  PutBigEndian(out, kTicksPerBeat, 2);
  out.write("MTrk", 4);
  PutBigEndian(out, static_cast<std::uint32_t>(track.size()), 4);
  out.write(reinterpret_cast<const char*>(track.data()), static_cast<std::streamsize>(track.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace fixtures
