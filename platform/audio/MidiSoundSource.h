// A MIDI file rendered by FluidSynth with the General MIDI SoundFont. The
// player runs on the synthesizer's sample clock, so the file plays at its own
// tempo however far ahead the feeder reads.
#pragma once

#include <cstddef>
#include <string>

#include "platform/audio/AudioEngine.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace audio {

class MidiSoundSource : public Source {
 public:
  // Loads the SoundFont and the file; throws Exception when either fails.
  MidiSoundSource(const std::string& path, const std::string& soundFont);
  ~MidiSoundSource() override;
  MidiSoundSource(const MidiSoundSource&) = delete;
  MidiSoundSource& operator=(const MidiSoundSource&) = delete;

  std::size_t Read(float* out, std::size_t frames) override;
  // Measured from the file's events when it opened; negative when the file
  // does not read as a standard MIDI file.
  double DurationSeconds() const override { return duration_; }

 private:
  void Release();

  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  _fluid_player_t* player_ = nullptr;
  std::size_t tailLeft_;  // frames rendered after the last event, for the notes' release
  double duration_ = -1.0;
};

}  // namespace audio
