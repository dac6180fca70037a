// Small helpers shared by the code that calls FFmpeg.
#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <QRect>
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

// The own-size rule of pictures and movie frames alike: keeps the centre
// window of `size` (no larger than the frame) of `frame`, a reference the
// caller owns, as far as its pixel format allows cutting the planes: from
// whole chroma samples on, and formats packed below a byte by rows only.
// Returns where the window lies in the frame as cut, for the caller to cut
// the rest from the converted picture.
QRect CropToCentre(AVFrame* frame, QSize size);

}  // namespace media
