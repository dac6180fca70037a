// Writes small PCM wave files for the sound tests.
#pragma once

#include <string>
#include <vector>

namespace fixtures {

// Writes interleaved samples as a PCM wave file of 8 or 16 bits. Samples are
// signed in the file's range (8 bits: -128..127, stored offset by 128 as the
// format wants; 16 bits: -32768..32767).
void WriteWav(const std::string& path, int sampleRate, int channels, int bitsPerSample,
              const std::vector<int>& samples);

struct SquareWave {
  int sampleRate = 44100;
  int channels = 1;
  int bitsPerSample = 16;
  int frames = 44100;
  int periodFrames = 100;  // the first half of each period high, the second low
  // Levels as fractions of full scale, per channel (left, right): the high
  // half is +level, the low half -level.
  double leftLevel = 0.5;
  double rightLevel = 0.5;
};

// Writes the square wave and returns the samples written (as in WriteWav).
std::vector<int> WriteSquareWav(const std::string& path, const SquareWave& wave);

// A mono 16-bit square wave at 44.1 kHz and a fifth of full scale, `seconds`
// long: a sound that plays, for the suites that only need one.
void WriteTone(const std::string& path, double seconds);

// The level a sample of the square wave has at `frame` on `channel`, as a
// fraction of full scale.
double SquareLevelAt(const SquareWave& wave, int frame, int channel);

}  // namespace fixtures
