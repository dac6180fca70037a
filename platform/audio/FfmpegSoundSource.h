// A sound file decoded by FFmpeg as it streams: the container is probed from
// the content, the best audio stream is decoded and converted by
// libswresample to the mix format (mono goes to both sides at full level).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVPacket;
struct AVFrame;
struct SwrContext;

namespace audio {

class FfmpegSoundSource : public Source {
 public:
  // Opens the file and decodes its first sound; throws Exception when the
  // file cannot be opened, holds no audio stream, or none of it decodes.
  explicit FfmpegSoundSource(const std::string& path);
  ~FfmpegSoundSource() override;
  FfmpegSoundSource(const FfmpegSoundSource&) = delete;
  FfmpegSoundSource& operator=(const FfmpegSoundSource&) = delete;

  std::size_t Read(float* out, std::size_t frames) override;
  double DurationSeconds() const override { return duration_; }
  bool Seek(double seconds) override;

 private:
  // Decodes until converted frames are pending; false at the end of the sound.
  bool DecodeMore();
  void Convert(const AVFrame& frame);
  void DrainResampler();
  // Appends the resampler's last output, widened to stereo, to the pending frames.
  void AppendConverted(int frames);
  void Release();
  bool SetUpResampler(const AVFrame& frame);

  std::string path_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  SwrContext* resampler_ = nullptr;
  int resampledChannels_ = 0;  // 1 (then doubled) or 2
  int streamIndex_ = -1;
  double duration_ = -1.0;
  bool inputEnded_ = false;
  bool decoderEnded_ = false;
  double seekTarget_ = -1.0;          // after a seek: drop the sound before it
  std::int64_t skipFrames_ = 0;       // output frames still to drop
  std::vector<float> pending_;        // converted, interleaved stereo
  std::size_t pendingPos_ = 0;        // in frames
  std::vector<float> converted_;      // the resampler's output before widening
};

}  // namespace audio
