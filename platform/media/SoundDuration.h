// The length of a sound file whose decoder does not tell it: a standard
// MIDI file, measured from its events and tempo changes.
#pragma once

#include <string>

namespace media {

// Seconds from the first to the last event of the MIDI file at `path`;
// negative when the file cannot be read as a standard MIDI file.
double MidiFileSeconds(const std::string& path);

}  // namespace media
