// Plain PCM wave files at the mix rate (44100 Hz, 8 or 16 bits, mono or
// stereo), read straight from the file without the codec module, so that
// the program's own voices and click effects play as soon as it starts.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioEngine.h"

namespace audio {

// The file as a source when it is such a wave file; null when it is any
// other file (the codec module then decodes it). Throws Exception naming the
// file when it cannot be opened or is not a regular file.
std::unique_ptr<Source> OpenPcmWave(const std::string& path);

}  // namespace audio
