/*
 * Turns the bytes of a still picture into a 32-bit QImage of the size the request leads to.
 * DecodeImage tries the special routes first, DecodeJpeg for JPEGs and DecodeBmpBitfields for
 * bit-field BMPs; what remains goes through DecodeFrame, which yields an FFmpeg frame, and
 * ToImage, which converts and scales it. A size read from the header is checked before a decoder
 * runs, and the FFmpeg route checks the decoded size again.
 */
#include "platform/media/ImageDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/macros.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <memory>

#include "platform/media/BmpBitfields.h"
#include "platform/media/FfmpegSupport.h"
#include "platform/media/ImageHeader.h"
#include "platform/media/JpegDecoder.h"
#include "platform/media/LoadErrors.h"
#include "platform/media/MediaProbe.h"
#include "platform/media/PictureGeometry.h"
#include "platform/base/Exception.h"

namespace media {
namespace {

// The same padding serves the probe and FFmpeg's decoders, which may read past the end of the
// data, so it has to cover the larger need.
static_assert(kDecodePadding >= AV_INPUT_BUFFER_PADDING_SIZE);
static_assert(kDecodePadding >= kProbePadding);

AVCodecID CodecOfFormat(const std::string& format) {
  if (format == "bmp_pipe") return AV_CODEC_ID_BMP;
  if (format == "tiff_pipe") return AV_CODEC_ID_TIFF;
  if (format == "jpeg_pipe") return AV_CODEC_ID_MJPEG;
  if (format == "pcx_pipe") return AV_CODEC_ID_PCX;
  if (format == "png_pipe") return AV_CODEC_ID_PNG;
  return AV_CODEC_ID_NONE;
}

struct CodecContextFree { void operator()(AVCodecContext* c) const { avcodec_free_context(&c); } };
struct SwsFree { void operator()(SwsContext* s) const { sws_freeContext(s); } };

FramePtr DecodeFrame(const std::uint8_t* data, std::size_t size, AVCodecID codecId, int lowres,
                     const std::string& fileLabel) {
  const AVCodec* codec = avcodec_find_decoder(codecId);
  if (!codec) throw Exception(UnknownKindMessage(fileLabel));
  std::unique_ptr<AVCodecContext, CodecContextFree> ctx(avcodec_alloc_context3(codec));
  if (!ctx) FailOutOfMemory(fileLabel);
  ctx->thread_count = 1;
  // Makes FFmpeg refuse an oversized frame itself, which matters when no size could be read from
  // the header.
  ctx->max_pixels = kMaxImagePixels;
  ctx->lowres = std::min(lowres, static_cast<int>(codec->max_lowres));
  if (avcodec_open2(ctx.get(), codec, nullptr) < 0) FailDamaged(fileLabel, "the decoder cannot start");

  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  if (!packet || !frame) FailOutOfMemory(fileLabel);
  // The file's bytes, lent to the decoder without a copy.
  packet->buf = av_buffer_create(const_cast<std::uint8_t*>(data), static_cast<int>(size + AV_INPUT_BUFFER_PADDING_SIZE),
                                 [](void*, std::uint8_t*) {}, nullptr, AV_BUFFER_FLAG_READONLY);
  if (!packet->buf) FailOutOfMemory(fileLabel);
  // The buffer's release callback does nothing, so the bytes stay the caller's and must outlive
  // the packet. The buffer spans the padding as well, while the packet's size counts only the
  // file's own bytes.
  packet->data = const_cast<std::uint8_t*>(data);
  packet->size = static_cast<int>(size);
  packet->flags |= AV_PKT_FLAG_KEY;

  int sent = avcodec_send_packet(ctx.get(), packet.get());
  // The null packet starts draining, so a decoder that holds its frame back hands it over at the
  // next call instead of asking for more input.
  avcodec_send_packet(ctx.get(), nullptr);
  const int received = avcodec_receive_frame(ctx.get(), frame.get());
  if (received < 0) {
    // A refused packet is reported by its own error, since the receive that follows would tell
    // only that no frame came.
    FailDamaged(fileLabel, FfmpegErrorText(sent < 0 ? sent : received));
  }
  if (frame->width <= 0 || frame->height <= 0 || frame->format < 0) FailDamaged(fileLabel, "the picture has no pixels");
  return frame;
}

bool HasAlpha(AVPixelFormat format) {
  const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
  // Palette entries carry an alpha byte of their own, so palette formats count too; ToImage
  // settles from the pixels whether it is used. A format without a descriptor counts as opaque.
  return desc && (desc->flags & (AV_PIX_FMT_FLAG_ALPHA | AV_PIX_FMT_FLAG_PAL));
}

// Palette pictures come as possibly transparent; most are not.
bool IsOpaque(const QImage& image) {
  // Rows are read as QRgb, so the image must have a 32-bit format. A single pixel with alpha 254
  // is enough to end the scan with false.
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) != 255) return false;
    }
  }
  return true;
}

// Converts (and scales) the frame to a 32-bit QImage of `size`.
QImage ToImage(const AVFrame* frame, QSize size, const std::string& fileLabel) {
  bool fullRange = false;
  const auto source = static_cast<AVPixelFormat>(frame->format);
  const AVPixelFormat plain = PlainFormat(source, fullRange);
  // One shorter side is enough to choose bilinear filtering, which blends neighbouring pixels
  // where point sampling would drop some.
  const bool downscale = size.width() < frame->width || size.height() < frame->height;
  std::unique_ptr<SwsContext, SwsFree> sws(sws_getContext(frame->width, frame->height, plain, size.width(),
                                                          size.height(), AV_PIX_FMT_BGRA,
                                                          downscale ? SWS_BILINEAR : SWS_POINT, nullptr, nullptr, nullptr));
  if (!sws) FailDamaged(fileLabel, "its pixel format cannot be converted");
  // The destination is RGB, whose range the scaler does not take (it is always the full one).
  if (fullRange) SetSourceFullRange(sws.get());
  // swscale's vector code writes past the end of a row and of the last one:
  // the pixels live in a buffer with aligned rows and a spare row.
  const int stride = FFALIGN(size.width() * 4, 64);
  // A picture of 101 x 50 needs 404 bytes a row, rounded up to 448, and the buffer takes 51 x 448
  // = 22848 bytes.
  auto* pixels = static_cast<std::uint8_t*>(av_malloc(static_cast<size_t>(stride) * (size.height() + 1)));
  if (!pixels) FailOutOfMemory(fileLabel);
  // The image wraps the buffer without copying and frees it through the cleanup function once the
  // last image sharing it is gone. On a little-endian machine BGRA bytes are Qt's 0xAARRGGBB
  // pixels, so no swap is needed.
  QImage image(pixels, size.width(), size.height(), stride,
               HasAlpha(source) ? QImage::Format_ARGB32 : QImage::Format_RGB32, [](void* p) { av_free(p); }, pixels);
  std::uint8_t* dst[4] = {pixels, nullptr, nullptr, nullptr};
  int dstStride[4] = {stride, 0, 0, 0};
  sws_scale(sws.get(), frame->data, frame->linesize, 0, frame->height, dst, dstStride);
  // Only the format label changes; every alpha byte is already 255, as Format_RGB32 expects.
  if (image.format() == QImage::Format_ARGB32 && IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

}  // namespace

bool IsDecodableImageFormat(const std::string& format) { return CodecOfFormat(format) != AV_CODEC_ID_NONE; }

DecodedImage DecodeImage(const std::uint8_t* data, std::size_t size, const std::string& format,
                         const ImageRequest& request, const std::string& fileLabel) {
  QuietFfmpegLog();
  const AVCodecID codec = CodecOfFormat(format);
  if (codec == AV_CODEC_ID_NONE) throw Exception(UnknownKindMessage(fileLabel));
  if (size == 0) throw Exception(EmptyFileMessage(fileLabel));
  // DecodeFrame narrows the size plus padding to int, so this limit has to stay below what an int
  // holds.
  if (size > kMaxImageFileBytes) throw Exception(FileTooLargeMessage(fileLabel, kMaxImageFileBytes));
  // A zero or negative side is raised to 1, so 0 x 300 becomes 1 x 300 and the held size is worked
  // out from a bound that has an area.
  const QSize bound = request.bound.expandedTo(QSize(1, 1));

  const std::optional<QSize> claimed = ReadImageHeaderSize(format, data, size);
  if (claimed) RequireDecodableSize(*claimed, fileLabel);

  int lowres = 0;
  // Crop shows pixels at their own size, so a reduced decode would lose detail it needs; without a
  // header size there is nothing to choose a reduction from.
  if (codec == AV_CODEC_ID_MJPEG && claimed && request.fit == ImageFit::Within) {
    lowres = ChooseJpegLowres(*claimed, HeldSize(*claimed, bound, request.fit));
  }
  if (codec == AV_CODEC_ID_MJPEG) {
    if (std::optional<JpegPicture> jpeg = DecodeJpeg(data, size, lowres, fileLabel)) {
      // The decoder's picture, scaled to fit (from its reduced size) or cut to the centre window.
      const QSize held = HeldSize(jpeg->nativeSize, bound, request.fit);
      return DecodedImage{ShapePicture(std::move(jpeg->picture), held, request.fit), jpeg->nativeSize};
    }
    // What libjpeg leaves (lossless coding) FFmpeg decodes at full size only.
    lowres = 0;
  }
  if (codec == AV_CODEC_ID_BMP && HasBmpBitfields(data, size)) {
    QImage picture = DecodeBmpBitfields(data, size, fileLabel);
    // Read before the picture is moved from in the return below.
    const QSize native = picture.size();
    return DecodedImage{ShapePicture(std::move(picture), HeldSize(native, bound, request.fit), request.fit), native};
  }
  FramePtr frame = DecodeFrame(data, size, codec, lowres, fileLabel);
  // The picture's own size: the header's, or the frame's when there was none
  // (the decoder reduced nothing then).
  const QSize native = claimed && lowres > 0 ? *claimed : QSize(frame->width, frame->height);
  RequireDecodableSize(native, fileLabel);

  DecodedImage result;
  result.nativeSize = native;
  const QSize held = HeldSize(native, bound, request.fit);
  if (request.fit == ImageFit::Within) {
    result.picture = ToImage(frame.get(), held, fileLabel);
    return result;
  }
  // Cutting first spares converting pixels outside the window. The call shrinks the frame's own
  // width and height, which the conversion then uses: a 640 x 480 window at (101, 50) with chroma
  // halved both ways leaves a frame of 641 x 480.
  const QRect window = CropToCentre(frame.get(), held);
  QImage converted = ToImage(frame.get(), QSize(frame->width, frame->height), fileLabel);
  // Removes what the planes could not be cut to, such as the one extra column in that example.
  if (window != converted.rect()) converted = converted.copy(window);
  result.picture = std::move(converted);
  return result;
}

}  // namespace media
