/*
 * Turns a sound file into interleaved stereo floats through a chain of demuxer, decoder and
 * resampler, with pending_ as the queue at its end. DecodeMore pumps the chain until that queue
 * holds something, and Read copies out of it. The constructor already pumps once, so the first
 * frames wait in the queue before the first Read. Seek resets each stage so that nothing from the
 * old position comes through. Nothing here locks, so callers must not run Read and Seek at the
 * same time.
 */
#include "platform/audio/FfmpegSoundSource.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>

#include "platform/base/Exception.h"

namespace audio {
namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

FfmpegSoundSource::FfmpegSoundSource(const std::string& path) : path_(path) {
  auto fail = [&](const std::string& why) {
    Release();  // the destructor does not run for a constructor that throws
    throw Exception("Cannot play the sound file \"" + path + "\": " + why);
  };
  int rc = avformat_open_input(&format_, path.c_str(), nullptr, nullptr);
  if (rc < 0) fail(AvError(rc));
  rc = avformat_find_stream_info(format_, nullptr);
  if (rc < 0) fail(AvError(rc));
  const AVCodec* decoder = nullptr;
  // The two -1 arguments leave the choice of stream to FFmpeg, which also hands back the decoder
  // that fits it.
  streamIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
  if (streamIndex_ < 0 || !decoder) fail("no sound in it");
  const AVStream* stream = format_->streams[streamIndex_];
  codec_ = avcodec_alloc_context3(decoder);
  if (!codec_) fail("out of memory");
  rc = avcodec_parameters_to_context(codec_, stream->codecpar);
  if (rc >= 0) rc = avcodec_open2(codec_, decoder, nullptr);
  if (rc < 0) fail(AvError(rc));
  packet_ = av_packet_alloc();
  frame_ = av_frame_alloc();
  if (!packet_ || !frame_) fail("out of memory");

  // Stream durations count in the stream's own time base: 441000 ticks of 1/44100 s are 10 s.
  // Without one the container's figure is used, and with neither duration_ stays at -1.
  if (stream->duration != AV_NOPTS_VALUE) duration_ = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
  else if (format_->duration != AV_NOPTS_VALUE) duration_ = static_cast<double>(format_->duration) / AV_TIME_BASE;

  // A file that probes as sound but whose first frames do not decode is no sound.
  if (!DecodeMore()) fail("it does not decode");
}

FfmpegSoundSource::~FfmpegSoundSource() { Release(); }

// Each of these calls accepts null and nulls the pointer it frees, so a partly built object can be
// released from the constructor too.
void FfmpegSoundSource::Release() {
  swr_free(&resampler_);
  av_frame_free(&frame_);
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
}

// Returns fewer frames than asked only when the sound ends. With 1152 frames pending, a call for
// 1024 leaves 128, which the next call copies before it decodes more.
std::size_t FfmpegSoundSource::Read(float* out, std::size_t frames) {
  std::size_t done = 0;
  while (done < frames) {
    const std::size_t have = pending_.size() / kChannelCount - pendingPos_;
    if (have == 0) {
      pending_.clear();
      pendingPos_ = 0;
      if (!DecodeMore()) break;
      continue;
    }
    const std::size_t n = std::min(have, frames - done);
    std::memcpy(out + done * kChannelCount, pending_.data() + pendingPos_ * kChannelCount,
                n * kChannelCount * sizeof(float));
    pendingPos_ += n;
    done += n;
  }
  return done;
}

bool FfmpegSoundSource::Seek(double seconds) {
  const AVStream* stream = format_->streams[streamIndex_];
  const auto ts = static_cast<std::int64_t>(std::max(0.0, seconds) / av_q2d(stream->time_base));
  // The backward flag lands at or before the target, usually on a key frame; Convert works out how
  // much of the sound in between to drop. On failure the queue and the flags stay as they were.
  if (av_seek_frame(format_, streamIndex_, ts, AVSEEK_FLAG_BACKWARD) < 0) return false;
  avcodec_flush_buffers(codec_);
  // The resampler still holds samples from before the jump. Convert builds a new one at the next
  // frame.
  swr_free(&resampler_);
  pending_.clear();
  pendingPos_ = 0;
  // Clearing both flags lets a sound that has played to its end play again after a seek.
  inputEnded_ = false;
  decoderEnded_ = false;
  seekTarget_ = std::max(0.0, seconds);
  skipFrames_ = 0;
  return true;
}

// Asks the decoder for a frame first and feeds it a packet only when it wants input. One frame may
// yield nothing, as when a seek drops it all, so the loop tests the queue and not the decoder's
// answer.
bool FfmpegSoundSource::DecodeMore() {
  while (pending_.size() / kChannelCount <= pendingPos_) {
    if (decoderEnded_) return false;
    int rc = avcodec_receive_frame(codec_, frame_);
    if (rc == 0) {
      Convert(*frame_);
      av_frame_unref(frame_);
      continue;
    }
    if (rc == AVERROR_EOF) {
      decoderEnded_ = true;
      // The resampler's tail may still fill the queue, in which case this call returns true and
      // the next one reports the end.
      DrainResampler();
      continue;
    }
    if (rc != AVERROR(EAGAIN)) {
      // A broken stream ends the sound where it breaks.
      decoderEnded_ = true;
      DrainResampler();
      continue;
    }
    if (inputEnded_) {
      avcodec_send_packet(codec_, nullptr);
      continue;
    }
    rc = av_read_frame(format_, packet_);
    if (rc < 0) {
      inputEnded_ = true;
      // A null packet tells the decoder that no more input comes, so that it gives up the frames
      // it holds back. A read error ends the input the same way as the end of the file.
      avcodec_send_packet(codec_, nullptr);
      continue;
    }
    if (packet_->stream_index == streamIndex_) avcodec_send_packet(codec_, packet_);  // a bad packet is skipped
    av_packet_unref(packet_);
  }
  return true;
}

// Anything wider than stereo is mixed down to 2 channels by the resampler; mono stays at 1 and is
// doubled in AppendConverted. On failure resampler_ is null again, so the next frame makes a new
// attempt.
bool FfmpegSoundSource::SetUpResampler(const AVFrame& frame) {
  resampledChannels_ = frame.ch_layout.nb_channels >= 2 ? 2 : 1;
  AVChannelLayout outLayout;
  av_channel_layout_default(&outLayout, resampledChannels_);
  AVChannelLayout inLayout;
  // Such a frame gives at best a channel count and no speaker positions, so the usual layout for
  // that count stands in.
  if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame.ch_layout.nb_channels <= 0) {
    av_channel_layout_default(&inLayout, std::max(1, frame.ch_layout.nb_channels));
  } else {
    av_channel_layout_copy(&inLayout, &frame.ch_layout);
  }
  const int rc = swr_alloc_set_opts2(&resampler_, &outLayout, AV_SAMPLE_FMT_FLT, kSampleRate, &inLayout,
                                     static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
  av_channel_layout_uninit(&inLayout);
  av_channel_layout_uninit(&outLayout);
  if (rc < 0 || swr_init(resampler_) < 0) {
    swr_free(&resampler_);
    return false;
  }
  return true;
}

void FfmpegSoundSource::Convert(const AVFrame& frame) {
  if (!resampler_ && !SetUpResampler(frame)) return;
  // Only the first frame after a seek sets the skip. With a target of 2.0 s and a frame at 1.95 s,
  // 0.05 s times kSampleRate frames are dropped. A frame without a timestamp drops nothing.
  if (seekTarget_ >= 0.0) {
    if (frame.best_effort_timestamp != AV_NOPTS_VALUE) {
      const double at = static_cast<double>(frame.best_effort_timestamp) * av_q2d(format_->streams[streamIndex_]->time_base);
      skipFrames_ = static_cast<std::int64_t>(std::max(0.0, seekTarget_ - at) * kSampleRate);
    }
    seekTarget_ = -1.0;
  }
  // This is an upper bound that counts samples buffered inside the resampler; swr_convert tells
  // how many really came, or a negative error that AppendConverted takes as none.
  const int capacity = swr_get_out_samples(resampler_, frame.nb_samples);
  if (capacity <= 0) return;
  converted_.resize(static_cast<std::size_t>(capacity) * resampledChannels_);
  auto* outPlane = reinterpret_cast<std::uint8_t*>(converted_.data());
  const int got = swr_convert(resampler_, &outPlane, capacity, const_cast<const std::uint8_t**>(frame.extended_data),
                              frame.nb_samples);
  AppendConverted(got);
}

// Null input makes the resampler give out the samples it kept back for its filter, without which
// the end of the sound would be cut.
void FfmpegSoundSource::DrainResampler() {
  if (!resampler_) return;
  const int capacity = swr_get_out_samples(resampler_, 0);
  if (capacity <= 0) return;
  converted_.resize(static_cast<std::size_t>(capacity) * resampledChannels_);
  auto* outPlane = reinterpret_cast<std::uint8_t*>(converted_.data());
  AppendConverted(swr_convert(resampler_, &outPlane, capacity, nullptr, 0));
}

void FfmpegSoundSource::AppendConverted(int frames) {
  // Widen to stereo (mono to both sides) and drop what a seek skips.
  std::size_t first = 0;
  // A skip can span several calls: 2400 frames to drop against blocks of 1024 take two whole
  // blocks and 352 frames of the third.
  if (skipFrames_ > 0 && frames > 0) {
    first = static_cast<std::size_t>(std::min<std::int64_t>(skipFrames_, frames));
    skipFrames_ -= static_cast<std::int64_t>(first);
  }
  for (std::size_t i = first; i < static_cast<std::size_t>(std::max(frames, 0)); ++i) {
    const float left = converted_[i * resampledChannels_];
    const float right = resampledChannels_ == 1 ? left : converted_[i * 2 + 1];
    pending_.push_back(left);
    pending_.push_back(right);
  }
}

}  // namespace audio
