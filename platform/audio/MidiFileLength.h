// The length of a standard MIDI file, measured from its events and tempo
// changes (FluidSynth does not tell how long a file plays).
#pragma once

#include <string>

namespace audio {

// Seconds from the first to the last event of the MIDI file at `path`;
// negative when the file cannot be read as a standard MIDI file.
double MidiFileSeconds(const std::string& path);

}  // namespace audio
