// The one audio engine of the program: one output device (SDL2), one mixer,
// channels that play sound sources. Click effects, voices and the media
// panels each play on channels of their own, so all of them overlap.
//
// The mix format is 44100 Hz, two channels, 32-bit float, interleaved.
// Without an output device (no sound card, or SDL cannot open one) the
// engine runs its mixer on a clock of its own, so that sources are still
// consumed in real time and playback positions still advance.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace audio {

constexpr int kSampleRate = 44100;
constexpr int kChannelCount = 2;

// Something that produces sound in the mix format. Read is called from the
// engine's feeder thread, never from the user-interface thread.
class Source {
 public:
  virtual ~Source() = default;
  // Writes up to `frames` frames into `out` (frames * 2 floats) and returns
  // how many it wrote; 0 means the source has ended (see HasEnded).
  virtual std::size_t Read(float* out, std::size_t frames) = 0;
  // Asked after Read has returned 0: true when the source is over, false
  // when it merely has nothing yet (a queue that another thread still fills).
  virtual bool HasEnded() const { return true; }
  // Length in seconds when known, else a negative value.
  virtual double DurationSeconds() const { return -1.0; }
  // Moves to a position; returns false when the source cannot seek.
  virtual bool Seek(double /*seconds*/) { return false; }
};

// Opens a sound file for streaming playback: WAV and the other formats that
// FFmpeg reads, MIDI through FluidSynth with the system's General MIDI
// SoundFont. Throws Exception when the file cannot be opened or holds no
// sound that can be decoded (a MIDI file without a SoundFont included).
std::unique_ptr<Source> OpenSoundFile(const std::string& path);

// A short tone of the engine's own: the system's default sound.
std::unique_ptr<Source> DefaultTone();

// A source that another thread fills, for the sound of a movie.
class QueueSource : public Source {
 public:
  QueueSource();
  ~QueueSource() override;
  // Appends frames; never blocks. Returns the number of frames queued after it.
  std::size_t Push(const float* interleaved, std::size_t frames);
  std::size_t QueuedFrames() const;
  // Ends the source once the queue has drained.
  void Finish();
  // Drops the queued frames and takes back a Finish (for a seek).
  void Clear();
  std::size_t Read(float* out, std::size_t frames) override;
  bool HasEnded() const override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// One voice of the mixer. Playing a new source replaces the one playing.
// Play and Stop return only once the source they replace is no longer being
// read, so the caller may then seek it or hand it to another channel.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void Play(std::shared_ptr<Source> source) = 0;
  virtual void Stop() = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual bool Paused() const = 0;
  // True from Play until the source has ended and its sound has been output.
  virtual bool Playing() const = 0;
  // Seconds of the current source that have gone out to the device (or the
  // engine's clock) since Play, counting from the source's position at Play.
  virtual double PositionSeconds() const = 0;
  virtual void SetVolume(float volume) = 0;
};

class AudioEngine {
 public:
  static AudioEngine& Instance();
  virtual ~AudioEngine() = default;

  // Whether a real output device is open (false with no device at all).
  virtual bool DeviceOpen() const = 0;
  // The SDL driver in use ("dummy", "pulseaudio", ...), empty without one.
  virtual std::string DriverName() const = 0;

  // The channel of the click effects: a new effect replaces the one playing.
  virtual Channel& EffectChannel() = 0;
  // The channel of the voices.
  virtual Channel& VoiceChannel() = 0;
  // A channel of its own, for a media panel; released when the last owner lets go.
  virtual std::shared_ptr<Channel> NewChannel() = 0;

  // Starts the engine's threads now rather than at the first sound. The
  // program calls it before the codec module starts loading: a thread
  // created while a library loads waits for the loading to end.
  virtual void Start() = 0;
};

}  // namespace audio
