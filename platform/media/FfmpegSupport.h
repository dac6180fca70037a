// Small helpers shared by the code that calls FFmpeg.
#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <memory>
#include <string>

struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace media {

// Keeps FFmpeg's own log quiet (damaged files are reported by our errors).
void QuietFfmpegLog();

// FFmpeg's text for an error code.
std::string FfmpegErrorText(int error);

// Owners of FFmpeg's packets and frames.
struct PacketFree {
  void operator()(AVPacket* packet) const;
};
struct FrameFree {
  void operator()(AVFrame* frame) const;
};
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;

// The full-range JPEG formats (YUVJ...) as their plain counterparts, which
// the scaler takes; `fullRange` is set to whether `format` was one of them.
// The range goes to the scaler apart, through SetSourceFullRange.
AVPixelFormat PlainFormat(AVPixelFormat format, bool& fullRange);

// Tells the scaler that its source is of the full range (0 to 255); the
// destination's range stays as it was.
void SetSourceFullRange(SwsContext* scaler);

}  // namespace media
