/*
 * Adapts FFmpeg's packets, frames, error codes and scaler to the callers' needs. Full-range JPEG
 * formats take two steps: PlainFormat replaces the format before a scaler is made, and
 * SetSourceFullRange then sets the range on that scaler. CropToCentre narrows a frame by moving
 * its plane pointers, without copying pixels.
 */
#include "platform/media/FfmpegSupport.h"

#include "platform/media/PictureGeometry.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <mutex>

namespace media {

void QuietFfmpegLog() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

std::string FfmpegErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

void PacketFree::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void FrameFree::operator()(AVFrame* frame) const { av_frame_free(&frame); }

AVPixelFormat PlainFormat(AVPixelFormat format, bool& fullRange) {
  fullRange = true;
  switch (format) {
    case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: return AV_PIX_FMT_YUV411P;
    default: fullRange = false; return format;
  }
}

void SetSourceFullRange(SwsContext* scaler) {
  int* inverse = nullptr;
  int* table = nullptr;
  int sourceRange = 0, destinationRange = 0, brightness = 0, contrast = 0, saturation = 0;
  // The current settings are read first because the setter takes them all at once; everything but
  // the source range is handed back unchanged.
  if (sws_getColorspaceDetails(scaler, &inverse, &sourceRange, &table, &destinationRange, &brightness, &contrast,
                               &saturation) >= 0 &&
      sourceRange != 1) {
    sws_setColorspaceDetails(scaler, inverse, 1, table, destinationRange, brightness, contrast, saturation);
  }
}

QRect CropToCentre(AVFrame* frame, QSize size) {
  const QRect window = CentredRect(size, QRect(0, 0, frame->width, frame->height));
  const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
  if (!desc) return window;
  // Several pixels can share a byte here, so a column may begin inside one and no pointer can
  // address it. Rows start on whole bytes, so only they are cut and the frame keeps its full
  // width.
  if (desc->flags & AV_PIX_FMT_FLAG_BITSTREAM) {
    frame->data[0] += static_cast<std::ptrdiff_t>(window.top()) * frame->linesize[0];
    frame->height = window.height();
    return QRect(window.left(), 0, window.width(), window.height());
  }
  // Started on a whole chroma sample, so that every pixel keeps its own colour.
  const int left = window.left() & ~((1 << desc->log2_chroma_w) - 1);
  // With chroma halved both ways, a window starting at 101 is cut from 100, and the returned
  // rectangle starts at 1.
  const int top = window.top() & ~((1 << desc->log2_chroma_h) - 1);
  frame->crop_left = static_cast<size_t>(left);
  frame->crop_top = static_cast<size_t>(top);
  // QRect::right() is the last column inside the window, hence the 1: in a frame 200 wide, a
  // window of columns 50 to 149 leaves 50 to crop.
  frame->crop_right = static_cast<size_t>(frame->width - window.right() - 1);
  frame->crop_bottom = static_cast<size_t>(frame->height - window.bottom() - 1);
  if (av_frame_apply_cropping(frame, AV_FRAME_CROP_UNALIGNED) < 0) return window;
  return QRect(window.left() - left, window.top() - top, window.width(), window.height());
}

}  // namespace media
