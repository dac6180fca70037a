// The Windows sound call: plays a wave file as a click effect on the audio
// engine's effect channel, where a new effect replaces the one still playing.
#pragma once

#include "platform/win/WinTypes.h"

constexpr UINT SND_SYNC = 0x0000;       // return when the sound has played
constexpr UINT SND_ASYNC = 0x0001;      // return at once, the sound plays on
constexpr UINT SND_NODEFAULT = 0x0002;  // silence, not the default sound, when the file cannot be played

// A bare name is looked up in the program's folder, then in the current
// directory; a name with a "/" is the path itself. A file that cannot be
// opened or decoded plays the engine's default tone, or nothing with
// SND_NODEFAULT. A null name stops the effect playing. Returns TRUE when the
// file itself plays, FALSE otherwise.
BOOL sndPlaySoundA(const char* sound, UINT flags);
