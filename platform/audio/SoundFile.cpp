// OpenSoundFile: plain PCM wave files at the mix rate are read at once; every
// other sound goes to the codec module.
#include "platform/audio/AudioEngine.h"
#include "platform/audio/PcmWaveSource.h"
#include "platform/audio/SoundCodecs.h"

namespace audio {

std::unique_ptr<Source> OpenSoundFile(const std::string& path) {
  if (std::unique_ptr<Source> wave = OpenPcmWave(path)) return wave;
  return Codecs().OpenSoundFile(path);
}

}  // namespace audio
