// The FFmpeg side of movie playback: the container (streams, packets,
// seeking), the video decoder, the conversion of frames to display-sized
// pictures and the audio decoder that turns the movie's sound into the
// audio engine's mix format. None of these classes locks: each belongs to
// one thread at a time.
#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/FfmpegSupport.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVStream;
struct SwrContext;
struct SwsContext;

namespace media {

// A new reference to the same frame data.
FramePtr RefFrame(const AVFrame& frame);

// The largest size with `native`'s proportions that fits within `bound`,
// never above `native`; `native` itself when `bound` is empty.
QSize FitWithin(QSize native, QSize bound);

class MovieDemuxer {
 public:
  // Throws Exception (naming `fileLabel`) when the file cannot be opened,
  // holds no video stream or claims frames past the picture limits.
  MovieDemuxer(const std::string& path, const std::string& fileLabel);
  ~MovieDemuxer();
  MovieDemuxer(const MovieDemuxer&) = delete;
  MovieDemuxer& operator=(const MovieDemuxer&) = delete;

  AVStream* VideoStream() const;
  AVStream* AudioStream() const;  // null for a silent movie
  double StartSeconds() const;    // the container's first timestamp
  double DurationSeconds() const; // negative when unknown

  // The next packet; null at the end of the file or when it can no longer be read.
  PacketPtr Read();
  // Moves to the last key frame at or before `seconds` from the start.
  bool Seek(double seconds);

 private:
  static constexpr std::size_t kSeekPeekPackets = 256;
  int FindStreamInfo();
  bool SeekTo(double seconds);
  // Reads ahead (into pending_) to the first video packet; its time, or negative.
  double FirstVideoSeconds();

  std::deque<PacketPtr> pending_;
  AVFormatContext* format_ = nullptr;
  int video_ = -1;
  int audio_ = -1;
};

class VideoDecoder {
 public:
  VideoDecoder(AVStream* stream, double startSeconds, const std::string& fileLabel);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Hands a packet (null: the end of the stream) to the decoder. Returns
  // false when the decoder holds frames that must be received first.
  bool Send(const AVPacket* packet);
  // The next decoded frame, or null when the decoder wants more input.
  FramePtr Receive();
  void Flush();

  // Seconds from the start of the movie at which `frame` is shown.
  double FrameSeconds(const AVFrame& frame);
  double FrameDuration() const { return frameDuration_; }
  // The frame size as shown, with the pixel aspect ratio applied.
  QSize NativeSize() const { return nativeSize_; }

 private:
  AVCodecContext* codec_ = nullptr;
  double timeBase_ = 0;
  double startSeconds_ = 0;
  double frameDuration_ = 0.04;
  double nextSeconds_ = 0;
  QSize nativeSize_;
};

class FrameScaler {
 public:
  FrameScaler() = default;
  ~FrameScaler();
  FrameScaler(const FrameScaler&) = delete;
  FrameScaler& operator=(const FrameScaler&) = delete;

  // `frame` converted to a picture of `size` (Format_RGB32); null when the
  // frame cannot be converted.
  QImage Convert(const AVFrame& frame, QSize size);

 private:
  SwsContext* context_ = nullptr;
};

class AudioDecoder {
 public:
  // Receives decoded sound: `frames` interleaved stereo frames at 44100 Hz
  // starting `seconds` from the start of the movie.
  using Sink = std::function<void(const float* samples, std::size_t frames, double seconds)>;

  AudioDecoder(AVStream* stream, double startSeconds, const std::string& fileLabel);
  ~AudioDecoder();
  AudioDecoder(const AudioDecoder&) = delete;
  AudioDecoder& operator=(const AudioDecoder&) = delete;

  // Decodes a packet (null: the end of the stream, draining the decoder and
  // the resampler) and hands the sound it yields to `sink`.
  void Decode(const AVPacket* packet, const Sink& sink);
  void Flush();

 private:
  void Resample(const AVFrame* frame, double seconds, const Sink& sink);

  AVCodecContext* codec_ = nullptr;
  SwrContext* resampler_ = nullptr;
  double timeBase_ = 0;
  double startSeconds_ = 0;
  double nextSeconds_ = 0;
  std::vector<float> buffer_;
};

}  // namespace media
