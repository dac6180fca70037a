/*
 * Opens SDL's default audio device in the mix format and lets its callback pull sound from the
 * mixer on SDL's own thread. The callback holds a bare pointer to the mixer, which must therefore
 * outlive the open device.
 */
#include "platform/audio/SdlOutput.h"

#include <SDL.h>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"

namespace audio {

SdlOutput::~SdlOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlOutput::Open(Mixer& mixer) {
  // The program handles its own signals; SDL is here for sound alone.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystemUp_ = true;

  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannelCount;
  wanted.samples = 1024;
  wanted.callback = &SdlOutput::Callback;
  wanted.userdata = &mixer;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Cleared so that the destructor does not quit the subsystem a second time.
    subsystemUp_ = false;
    return false;
  }
  if (const char* name = SDL_GetCurrentAudioDriver()) driver_ = name;
  // SDL opens a device paused; the callback starts to run from here on.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlOutput::Callback(void* mixer, std::uint8_t* stream, int bytes) {
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannelCount);
  static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace audio
