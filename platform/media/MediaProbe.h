// Tells what a media file is from its content, never from its name:
// FFmpeg's probes over the first bytes, and the MIDI header ("MThd"), which
// FFmpeg does not read.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/media/MediaKind.h"

namespace media {

struct ProbeResult {
  MediaKind kind = MediaKind::Unknown;
  std::string format;  // FFmpeg's demuxer name, or "midi"
};

// Whether the bytes begin as a standard MIDI file ("MThd").
inline bool HasMidiHeader(const std::uint8_t* data, std::size_t size) {
  return size >= 4 && std::memcmp(data, "MThd", 4) == 0;
}

// Probes a buffer that is followed by at least kProbePadding zero bytes.
// Formats outside the program's own list come back Unknown with their
// demuxer name set.
ProbeResult ProbeBytes(const std::uint8_t* data, std::size_t size);
constexpr std::size_t kProbePadding = 64;

// Probes a file; formats outside the program's list that FFmpeg opens are
// classified by their streams. Throws Exception when the file cannot be
// read or holds nothing playable.
ProbeResult ProbeFile(const QString& path);

}  // namespace media
