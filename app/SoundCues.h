// The program's two sound cues. A click effect plays through the system's
// sound call while the browsing window's SE toggle is down; a voice plays
// from the program's folder through the browsing window's MCI player while
// its Voice toggle is down. A voice that cannot be played is skipped without
// a message.
#pragma once

#include <string>

#include "platform/win/WinTypes.h"

// The click effect `file` (a bare name) with the sound call's flags.
void PlayClickEffect(const char* file, UINT flags);
// The voice `file` (a bare name, taken from AppDir) when voices are on.
void PlayVoice(const std::string& file);
// A voice from a full path whatever the Voice toggle says (the greeting and
// the farewell); skipped without a message when it cannot be played.
void PlayVoiceAlways(const std::string& path);
