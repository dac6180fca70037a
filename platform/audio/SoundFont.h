// Where the General MIDI SoundFont for MIDI playback lies: default-GM.sf2 in
// the system's SoundFont folder, else FluidR3_GM.sf2 in the same folder.
#pragma once

#include <string>

namespace audio {

// The SoundFont to load; throws Exception naming the files looked for when
// neither is there.
std::string SoundFontPath();

// Looks in another folder from then on (an empty folder restores the
// system's "/usr/share/sounds/sf2"). For tests.
void SetSoundFontFolderForTesting(const std::string& folder);

}  // namespace audio
