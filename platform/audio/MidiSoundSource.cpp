#include "platform/audio/MidiSoundSource.h"

#include <fluidsynth.h>

#include <algorithm>
#include <fstream>
#include <mutex>

#include "platform/audio/MidiFileLength.h"
#include "platform/base/Exception.h"

namespace audio {
namespace {

constexpr std::size_t kReleaseTailFrames = kSampleRate / 2;

// FluidSynth's chatter (pinned memory, missing instruments) is of no use to
// the user; errors are reported through the exceptions here.
void QuietFluidSynth() {
  static std::once_flag once;
  std::call_once(once, [] {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  });
}

// A SoundFont is a RIFF file of form "sfbk" (FluidSynth also reads DLS
// banks). Checked here so that a wrong file is refused with our message
// rather than with the libraries' complaints.
bool LooksLikeSoundFont(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char header[12] = {};
  if (!in.read(header, sizeof header)) return false;
  const std::string riff(header, 4), form(header + 8, 4);
  return riff == "RIFF" && (form == "sfbk" || form == "DLS ");
}

}  // namespace

MidiSoundSource::MidiSoundSource(const std::string& path, const std::string& soundFont)
    : tailLeft_(kReleaseTailFrames) {
  auto fail = [&](const std::string& why) {
    Release();  // the destructor does not run for a constructor that throws
    throw Exception("Cannot play the MIDI file \"" + path + "\": " + why);
  };
  if (!LooksLikeSoundFont(soundFont)) fail("the SoundFont " + soundFont + " is not a SoundFont");
  QuietFluidSynth();
  settings_ = new_fluid_settings();
  if (!settings_) fail("FluidSynth could not start");
  fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings_, "synth.lock-memory", 0);
  // Load only the samples that the file's instruments use: a General MIDI
  // SoundFont is large, and most of it stays unheard.
  fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  fluid_settings_setstr(settings_, "player.timing-source", "sample");
  synth_ = new_fluid_synth(settings_);
  if (!synth_) fail("FluidSynth could not start");
  if (fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
    fail("the SoundFont " + soundFont + " does not load");
  }
  player_ = new_fluid_player(synth_);
  if (!player_) fail("FluidSynth could not start");
  if (fluid_player_add(player_, path.c_str()) != FLUID_OK) fail("it does not load");
  if (fluid_player_play(player_) != FLUID_OK) fail("it does not play");
  duration_ = MidiFileSeconds(path);
}

MidiSoundSource::~MidiSoundSource() { Release(); }

void MidiSoundSource::Release() {
  if (player_) {
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  if (synth_) {
    delete_fluid_synth(synth_);
    synth_ = nullptr;
  }
  if (settings_) {
    delete_fluid_settings(settings_);
    settings_ = nullptr;
  }
}

std::size_t MidiSoundSource::Read(float* out, std::size_t frames) {
  if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE) {
    if (tailLeft_ == 0) return 0;
    frames = std::min(frames, tailLeft_);
    tailLeft_ -= frames;
  }
  if (fluid_synth_write_float(synth_, static_cast<int>(frames), out, 0, kChannelCount, out, 1, kChannelCount) !=
      FLUID_OK) {
    return 0;
  }
  return frames;
}

}  // namespace audio
