/*
 * Turns a movie file into timed RGB pictures and stereo float samples. The demuxer picks one video
 * and at most one audio stream and hands out their packets in file order; each decoder takes its
 * own stream's packets and gives times with the movie's start time subtracted, and the scaler
 * converts a frame to the size wanted. After a seek both decoders need a Flush, because they still
 * hold data from the old position. At the end, a null packet makes a decoder give out what it
 * holds back.
 */
#include "platform/media/MovieDecoder.h"

#include "platform/media/FfmpegSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/media/ImageHeader.h"
#include "platform/media/LoadErrors.h"
#include "platform/media/PictureGeometry.h"
#include "platform/base/Exception.h"

namespace media {

namespace {

// Frame threads per movie: enough for a 640 x 480 movie in real time, few
// enough that a page of movie panels does not start hundreds of threads.
constexpr int kVideoDecodeThreads = 4;

// What the decoded frames of one movie may take: each frame thread holds a
// frame, besides the few the decoder keeps as references and the one shown.
// Large frames get fewer threads (down to one) so that a load stays small.
constexpr std::int64_t kFramePoolBytes = 128LL << 20;
constexpr std::int64_t kHeldFramesBesidesThreads = 3;

int VideoThreadsFor(const AVCodecParameters& header) {
  // Four bytes a pixel covers every format up to 32-bit RGB.
  const std::int64_t frameBytes = std::max<std::int64_t>(std::int64_t{header.width} * header.height * 4, 1);
  // At 640 x 480 the pool holds 109 frames, which leaves 106 and is cut to 4 threads; at 3840 x
  // 2160 it holds 4, which leaves 1. The lower bound of one byte above keeps a size of 0 from
  // dividing by zero.
  const std::int64_t threads = kFramePoolBytes / frameBytes - kHeldFramesBesidesThreads;
  return static_cast<int>(std::clamp<std::int64_t>(threads, 1, kVideoDecodeThreads));
}

// Returns an opened context that the caller owns and must free.
AVCodecContext* OpenCodec(AVStream* stream, int threadCount, const std::string& fileLabel) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) {
    LogLoadDetail(fileLabel, std::string("no decoder for ") + avcodec_get_name(stream->codecpar->codec_id));
    throw Exception(UnknownKindMessage(fileLabel));
  }
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (!context) FailOutOfMemory(fileLabel);
  int result = avcodec_parameters_to_context(context, stream->codecpar);
  if (result >= 0) {
    // These fields must be set before avcodec_open2, which starts the threads. Frame threading
    // delays output, so several packets may go in before the first frame comes out.
    context->thread_count = threadCount;
    context->thread_type = FF_THREAD_FRAME;
    context->pkt_timebase = stream->time_base;
    // A frame whose own header claims more than the stream's is refused too.
    context->max_pixels = kMaxImagePixels;
    result = avcodec_open2(context, codec, nullptr);
  }
  if (result < 0) {
    // Nothing else owns the context yet, so it is freed before the failure is reported.
    avcodec_free_context(&context);
    FailDamaged(fileLabel, FfmpegErrorText(result));
  }
  return context;
}

// Throws when a video stream's header claims frames past the limits, so
// that no decoder allocates them. Sizes not known yet (0) pass.
void RequireFrameSizes(const AVFormatContext& format, const std::string& fileLabel) {
  for (unsigned i = 0; i < format.nb_streams; ++i) {
    const AVCodecParameters& header = *format.streams[i]->codecpar;
    if (header.codec_type != AVMEDIA_TYPE_VIDEO) continue;
    const QSize claimed(header.width, header.height);
    if (ExceedsDecodeLimits(claimed)) throw Exception(MovieTooLargeMessage(fileLabel, claimed));
  }
}

double Seconds(int64_t timestamp, double timeBase) { return static_cast<double>(timestamp) * timeBase; }

}  // namespace

// Takes a further reference to the frame's buffers, so a decoded frame can be kept without copying
// its pixels. Returns null when memory runs out.
FramePtr RefFrame(const AVFrame& frame) {
  FramePtr copy(av_frame_alloc());
  if (copy && av_frame_ref(copy.get(), &frame) < 0) copy.reset();
  return copy;
}

// The pictures' own rule, so that a movie frame and a picture in the same panel get the same size.
QSize FitWithin(QSize native, QSize bound) {
  // An empty bound means no limit, and an empty native size has no shape to fit.
  if (native.isEmpty() || bound.isEmpty()) return native;
  return FitSizeNoEnlarge(native, bound);
}

// ---------------------------------------------------------------------------

MovieDemuxer::MovieDemuxer(const std::string& path, const std::string& fileLabel) {
  // "file:" keeps a name with a colon from reading as another protocol.
  const std::string url = "file:" + path;
  // On failure FFmpeg leaves format_ null, so the throw below has nothing to close.
  int result = avformat_open_input(&format_, url.c_str(), nullptr, nullptr);
  if (result < 0) {
    // Gone or closed since the probe read it: the system's reason; else the content's fault.
    const int error = AVUNERROR(result);
    const bool system = error == ENOENT || error == ENOTDIR || error == EACCES || error == EPERM;
    throw Exception(system ? CannotReadMessage(fileLabel, error) : DamagedFileMessage(fileLabel, FfmpegErrorText(result)));
  }
  // A constructor that throws never reaches its destructor, so the failure paths from here on
  // close the container themselves.
  try {
    // Checked twice: the container's header, before the stream search
    // decodes a frame, and what the search found for streams whose
    // header holds no size.
    RequireFrameSizes(*format_, fileLabel);
    result = FindStreamInfo();
    if (result >= 0) {
      RequireFrameSizes(*format_, fileLabel);
      video_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
      // Naming the video stream as related prefers sound from the same programme when the
      // container carries several.
      audio_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, video_, nullptr, 0);
    }
  } catch (...) {
    avformat_close_input(&format_);
    throw;
  }
  if (result < 0 || video_ < 0) {
    avformat_close_input(&format_);
    FailDamaged(fileLabel, result < 0 ? FfmpegErrorText(result) : "no video stream");
  }
  // Sound without a decoder is dropped, so the movie plays silent instead of failing. This comes
  // before the loop so that the dropped stream is discarded as well.
  if (audio_ >= 0 && !avcodec_find_decoder(format_->streams[audio_]->codecpar->codec_id)) audio_ = -1;
  for (unsigned i = 0; i < format_->nb_streams; ++i) {
    if (static_cast<int>(i) != video_ && static_cast<int>(i) != audio_) format_->streams[i]->discard = AVDISCARD_ALL;
  }
}

MovieDemuxer::~MovieDemuxer() { avformat_close_input(&format_); }

int MovieDemuxer::FindStreamInfo() {
  // The decoders that the search opens refuse frames past the limits.
  std::vector<AVDictionary*> options(format_->nb_streams, nullptr);
  for (AVDictionary*& streamOptions : options) {
    av_dict_set_int(&streamOptions, "max_pixels", kMaxImagePixels, 0);
    av_dict_set_int(&streamOptions, "threads", 1, 0);
  }
  // FFmpeg expects one dictionary per stream. A container that reveals its streams only while
  // being read can have none here, hence the null.
  const int result = avformat_find_stream_info(format_, options.empty() ? nullptr : options.data());
  // The search leaves the options it did not use in the dictionaries, so they are freed whatever
  // the result.
  for (AVDictionary*& streamOptions : options) av_dict_free(&streamOptions);
  return result;
}

AVStream* MovieDemuxer::VideoStream() const { return format_->streams[video_]; }

AVStream* MovieDemuxer::AudioStream() const { return audio_ >= 0 ? format_->streams[audio_] : nullptr; }

// The container's first timestamp, which is often not 0 in MPEG files. With a start of 1.4 s, a
// picture stamped 1.4 s is shown at 0.
double MovieDemuxer::StartSeconds() const {
  return format_->start_time == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(format_->start_time) / AV_TIME_BASE;
}

// Prefers the container's length, then the video stream's own; -1 means neither is known.
double MovieDemuxer::DurationSeconds() const {
  if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
    return static_cast<double>(format_->duration) / AV_TIME_BASE;
  }
  AVStream* video = VideoStream();
  if (video->duration != AV_NOPTS_VALUE && video->duration > 0) return Seconds(video->duration, av_q2d(video->time_base));
  return -1.0;
}

// Packets that Seek read ahead come first, which keeps them in file order. Null stands for the
// end, a read error and a lack of memory alike.
PacketPtr MovieDemuxer::Read() {
  if (!pending_.empty()) {
    PacketPtr packet = std::move(pending_.front());
    pending_.pop_front();
    return packet;
  }
  PacketPtr packet(av_packet_alloc());
  while (packet) {
    if (av_read_frame(format_, packet.get()) < 0) return nullptr;
    if (packet->stream_index == video_ || packet->stream_index == audio_) return packet;
    av_packet_unref(packet.get());
  }
  return nullptr;
}

bool MovieDemuxer::SeekTo(double seconds) {
  // Packets read ahead belong to the old position.
  pending_.clear();
  // Callers count from the movie's start, the container from its own: 2.0 s in a file that starts
  // at 1.4 s becomes 3,400,000 microseconds.
  const int64_t target = static_cast<int64_t>((std::max(seconds, 0.0) + StartSeconds()) * AV_TIME_BASE);
  if (av_seek_frame(format_, -1, target, AVSEEK_FLAG_BACKWARD) >= 0) return true;
  // The open range accepts a landing on either side of the target, which is why Seek checks where
  // the first picture lies.
  if (avformat_seek_file(format_, -1, INT64_MIN, target, INT64_MAX, 0) >= 0) return true;
  // Back to the start by bytes, for containers that cannot seek by time.
  return seconds <= 0 && av_seek_frame(format_, -1, 0, AVSEEK_FLAG_BYTE) >= 0;
}

// Reads on to the first video packet with a timestamp and returns its time, keeping the packets it
// passes for Read. Returns -1 when the file or the kSeekPeekPackets limit ends the search first.
double MovieDemuxer::FirstVideoSeconds() {
  AVStream* video = VideoStream();
  while (pending_.size() < kSeekPeekPackets) {
    PacketPtr packet(av_packet_alloc());
    if (!packet || av_read_frame(format_, packet.get()) < 0) break;
    if (packet->stream_index != video_ && packet->stream_index != audio_) continue;
    // Both values are taken before the packet is moved into the queue.
    const bool isVideo = packet->stream_index == video_;
    const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    pending_.push_back(std::move(packet));
    if (isVideo && stamp != AV_NOPTS_VALUE) return Seconds(stamp, av_q2d(video->time_base)) - StartSeconds();
  }
  return -1.0;
}

// The position reached may lie well before `seconds`. A seek to 10 s tries 10, 9.5, 9, 8, 6, 2 and
// then 0, stopping at the first that fits.
bool MovieDemuxer::Seek(double seconds) {
  // Some containers land on the key frame after the target: step back until
  // the first picture read comes at or before it.
  for (double back = 0.0;; back = back == 0.0 ? 0.5 : back * 2) {
    const double target = std::max(seconds - back, 0.0);
    // A failure on the first try is reported; after a step back, the start of the movie is the
    // last resort.
    if (!SeekTo(target)) return back > 0.0 && SeekTo(0.0);
    // Nothing lies before the start, so it is accepted unchecked, which also ends the loop.
    if (target <= 0.0) return true;
    const double first = FirstVideoSeconds();
    if (first >= 0.0 && first <= seconds + 0.01) return true;
  }
}

// ---------------------------------------------------------------------------

VideoDecoder::VideoDecoder(AVStream* stream, double startSeconds, const std::string& fileLabel)
    : codec_(OpenCodec(stream, VideoThreadsFor(*stream->codecpar), fileLabel)), timeBase_(av_q2d(stream->time_base)), startSeconds_(startSeconds) {
  AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  // The inverse of the rate: 25 frames a second gives 0.04 s. The clamp keeps an absurd rate from
  // stalling or collapsing the times FrameSeconds guesses.
  if (rate.num > 0 && rate.den > 0) frameDuration_ = std::clamp(av_q2d(av_inv_q(rate)), 0.001, 1.0);
  int width = stream->codecpar->width;
  const int height = stream->codecpar->height;
  AVRational aspect = stream->sample_aspect_ratio.num > 0 ? stream->sample_aspect_ratio
                                                          : stream->codecpar->sample_aspect_ratio;
  if (aspect.num > 0 && aspect.den > 0 && aspect.num != aspect.den) {
    // Pixels that are not square are evened out in the width alone: 720 x 576 with an aspect of
    // 16:15 becomes 768 x 576.
    width = static_cast<int>(std::lround(width * av_q2d(aspect)));
  }
  nativeSize_ = QSize(width, height);
  if (nativeSize_.isEmpty()) {
    avcodec_free_context(&codec_);
    FailDamaged(fileLabel, "the video stream has no frame size");
  }
}

VideoDecoder::~VideoDecoder() { avcodec_free_context(&codec_); }

// False means only that the decoder is full: the caller must Receive and then send the same packet
// again. Other errors count as taken, so a damaged packet is passed over.
bool VideoDecoder::Send(const AVPacket* packet) { return avcodec_send_packet(codec_, packet) != AVERROR(EAGAIN); }

FramePtr VideoDecoder::Receive() {
  FramePtr frame(av_frame_alloc());
  while (frame) {
    const int result = avcodec_receive_frame(codec_, frame.get());
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return nullptr;
    // A damaged frame is skipped; the next one may decode.
    if (result < 0) return nullptr;
    if (frame->width > 0 && frame->height > 0) return frame;
    av_frame_unref(frame.get());
  }
  return nullptr;
}

void VideoDecoder::Flush() { avcodec_flush_buffers(codec_); }

// Call it once for each frame, in output order, since a frame without a timestamp is placed one
// frame duration after the previous one: after 2.00 at 25 frames a second comes 2.04.
double VideoDecoder::FrameSeconds(const AVFrame& frame) {
  double seconds = nextSeconds_;
  if (frame.best_effort_timestamp != AV_NOPTS_VALUE) {
    seconds = Seconds(frame.best_effort_timestamp, timeBase_) - startSeconds_;
  }
  nextSeconds_ = seconds + frameDuration_;
  return seconds;
}

// ---------------------------------------------------------------------------

FrameScaler::~FrameScaler() { sws_freeContext(context_); }

QImage FrameScaler::Convert(const AVFrame& frame, QSize size) {
  if (size.isEmpty() || frame.format < 0) return {};
  bool fullRange = false;
  const AVPixelFormat format = PlainFormat(static_cast<AVPixelFormat>(frame.format), fullRange);
  fullRange = fullRange || frame.color_range == AVCOL_RANGE_JPEG;
  // Reuses the context while sizes and format stay the same, and otherwise frees it and returns a
  // new one. The range is therefore set again below on each call.
  context_ = sws_getCachedContext(context_, frame.width, frame.height, format, size.width(), size.height(),
                                  AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!context_) return {};
  if (fullRange) SetSourceFullRange(context_);
  // Qt's RGB32 and FFmpeg's share one layout in memory, so the scaler writes straight into the
  // picture.
  QImage picture(size, QImage::Format_RGB32);
  if (picture.isNull()) return {};
  uint8_t* planes[4] = {picture.bits(), nullptr, nullptr, nullptr};
  int strides[4] = {static_cast<int>(picture.bytesPerLine()), 0, 0, 0};
  if (sws_scale(context_, frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0) return {};
  return picture;
}

// ---------------------------------------------------------------------------

AudioDecoder::AudioDecoder(AVStream* stream, double startSeconds, const std::string& fileLabel)
    : codec_(OpenCodec(stream, 1, fileLabel)), timeBase_(av_q2d(stream->time_base)), startSeconds_(startSeconds) {}

AudioDecoder::~AudioDecoder() {
  swr_free(&resampler_);
  avcodec_free_context(&codec_);
}

void AudioDecoder::Decode(const AVPacket* packet, const Sink& sink) {
  // A refused packet is dropped, but a null one goes on even when refused, so that the resampler
  // is still drained below.
  if (avcodec_send_packet(codec_, packet) < 0 && packet) return;
  FramePtr frame(av_frame_alloc());
  while (frame && avcodec_receive_frame(codec_, frame.get()) >= 0) {
    double seconds = nextSeconds_;
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE) {
      // The resampler holds some earlier input back: what it returns now began that much earlier.
      const double heldBack =
          resampler_ ? static_cast<double>(swr_get_delay(resampler_, audio::kSampleRate)) / audio::kSampleRate : 0.0;
      // With 0.01 s held back, a frame stamped 2.00 yields samples that begin at 1.99.
      seconds = Seconds(frame->best_effort_timestamp, timeBase_) - startSeconds_ - heldBack;
    }
    Resample(frame.get(), seconds, sink);
    av_frame_unref(frame.get());
  }
  if (!packet && resampler_) Resample(nullptr, nextSeconds_, sink);
}

void AudioDecoder::Flush() {
  avcodec_flush_buffers(codec_);
  // Its held samples belong to the old position; the next frame builds a new one.
  swr_free(&resampler_);
}

void AudioDecoder::Resample(const AVFrame* frame, double seconds, const Sink& sink) {
  // Built from the first decoded frame, whose format and rate are those really delivered.
  if (frame && !resampler_) {
    AVChannelLayout input{};
    if (frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && frame->ch_layout.nb_channels > 0) {
      av_channel_layout_copy(&input, &frame->ch_layout);
    } else {
      // With no layout named, the channel count picks the usual one, such as stereo for two.
      av_channel_layout_default(&input, std::max(frame->ch_layout.nb_channels, codec_->ch_layout.nb_channels));
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    const int result = swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_FLT, audio::kSampleRate, &input,
                                           static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0,
                                           nullptr);
    av_channel_layout_uninit(&input);
    if (result < 0 || swr_init(resampler_) < 0) {
      // Left null, so this frame is lost and the next one tries again.
      swr_free(&resampler_);
      return;
    }
  }
  if (!resampler_) return;
  const int inputFrames = frame ? frame->nb_samples : 0;
  // An upper bound that includes samples held from earlier calls; the count really written comes
  // from swr_convert.
  const int capacity = swr_get_out_samples(resampler_, inputFrames);
  if (capacity <= 0) return;
  buffer_.resize(static_cast<std::size_t>(capacity) * audio::kChannelCount);
  uint8_t* output[1] = {reinterpret_cast<uint8_t*>(buffer_.data())};
  // Null input makes the resampler give out its remaining samples.
  const int converted = swr_convert(resampler_, output, capacity, frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                                    inputFrames);
  if (converted <= 0) return;
  nextSeconds_ = seconds + static_cast<double>(converted) / audio::kSampleRate;
  // The sink must use or copy the samples before it returns, because the next call overwrites the
  // buffer.
  sink(buffer_.data(), static_cast<std::size_t>(converted), seconds);
}

}  // namespace media
