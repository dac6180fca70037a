// Writes a small type-0 standard MIDI file for the sound tests.
#pragma once

#include <string>
#include <vector>

namespace fixtures {

struct MidiNote {
  int key = 60;       // middle C
  int velocity = 100;
  int beats = 1;      // length in quarter notes
};

// One track, piano, 120 beats a minute (half a second a beat), the notes one
// after the other.
void WriteMidi(const std::string& path, const std::vector<MidiNote>& notes);

}  // namespace fixtures
