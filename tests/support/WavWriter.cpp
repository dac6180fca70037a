/*
 * Writes a 44-byte header and then the samples, low byte first. WriteTone fills in a SquareWave,
 * WriteSquareWav turns it into integer samples through SquareLevelAt, and WriteWav stores them.
 * Bad bit depths are refused before the file is opened, so an existing file is left alone.
 */
#include "tests/support/WavWriter.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace fixtures {
namespace {

void Put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void WriteWav(const std::string& path, int sampleRate, int channels, int bitsPerSample,
              const std::vector<int>& samples) {
  if (bitsPerSample != 8 && bitsPerSample != 16) throw std::invalid_argument("8 or 16 bits only");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  const std::uint32_t bytesPerSample = static_cast<std::uint32_t>(bitsPerSample / 8);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * bytesPerSample;
  out.write("RIFF", 4);
  // The size counts what follows this field: 4 for WAVE, 24 for the format chunk and 8 for the
  // data chunk's header, plus the data.
  Put32(out, 36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<std::uint16_t>(channels));
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second: 44100 frames of 2 channels at 2 bytes are 176400.
  Put32(out, static_cast<std::uint32_t>(sampleRate * channels) * bytesPerSample);
  Put16(out, static_cast<std::uint16_t>(channels * static_cast<int>(bytesPerSample)));
  Put16(out, static_cast<std::uint16_t>(bitsPerSample));
  out.write("data", 4);
  Put32(out, dataBytes);
  for (int s : samples) {
    // -128 is stored as 0, 0 as 128 and 127 as 255.
    if (bitsPerSample == 8) out.put(static_cast<char>(static_cast<std::uint8_t>(s + 128)));
    else Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
  }
  // A stream stays failed after an error, so one check here covers all the writes above.
  if (!out) throw std::runtime_error("cannot write " + path);
}

double SquareLevelAt(const SquareWave& wave, int frame, int channel) {
  const double level = channel == 0 ? wave.leftLevel : wave.rightLevel;
  // With a period of 100, frames 0 to 49 are high and 50 to 99 low.
  return (frame % wave.periodFrames) < wave.periodFrames / 2 ? level : -level;
}

std::vector<int> WriteSquareWav(const std::string& path, const SquareWave& wave) {
  const int fullScale = wave.bitsPerSample == 8 ? 128 : 32768;
  std::vector<int> samples;
  samples.reserve(static_cast<std::size_t>(wave.frames * wave.channels));
  for (int f = 0; f < wave.frames; ++f) {
    for (int c = 0; c < wave.channels; ++c) {
      // Channels run inside frames, which gives the interleaved order WriteWav expects. A level of
      // 0.5 becomes 64 in 8 bits and 16384 in 16.
      samples.push_back(static_cast<int>(SquareLevelAt(wave, f, c) * fullScale));
    }
  }
  WriteWav(path, wave.sampleRate, wave.channels, wave.bitsPerSample, samples);
  return samples;
}

void WriteTone(const std::string& path, double seconds) {
  // A period of 100 frames at 44100 a second sounds at 441 Hz; half a second is 22050 frames.
  WriteSquareWav(path, SquareWave{44100, 1, 16, static_cast<int>(seconds * 44100), 100, 0.2, 0.2});
}

}  // namespace fixtures
