#include "platform/media/MediaProbe.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>

#include "platform/media/FfmpegSupport.h"
#include "platform/media/ImageHeader.h"
#include "platform/media/LoadErrors.h"
#include "platform/media/RegularFile.h"
#include "platform/base/Exception.h"
#include "platform/win/FileNameText.h"

namespace media {
namespace {

static_assert(kProbePadding >= AVPROBE_PADDING_SIZE);

constexpr std::size_t kMaxProbeBytes = 1 << 20;

struct KnownFormat {
  const char* name;
  MediaKind kind;
};

// The kinds the program lists, by FFmpeg's demuxer names.
constexpr KnownFormat kKnownFormats[] = {
    {"bmp_pipe", MediaKind::Image},  {"tiff_pipe", MediaKind::Image}, {"jpeg_pipe", MediaKind::Image},
    {"pcx_pipe", MediaKind::Image},  {"png_pipe", MediaKind::Image},  {"wav", MediaKind::Sound},
    {"avi", MediaKind::Movie},       {"mpeg", MediaKind::Movie},      {"mpegvideo", MediaKind::Movie},
    {"mpegts", MediaKind::Movie},
};

MediaKind KindOfFormat(const char* name) {
  for (const KnownFormat& known : kKnownFormats) {
    if (std::strcmp(known.name, name) == 0) return known.kind;
  }
  return MediaKind::Unknown;
}

// As FFmpeg's own buffer probe does: growing windows, a confident score
// early, any score at the last window.
const AVInputFormat* ProbeFormat(const std::uint8_t* data, std::size_t size) {
  const std::size_t limit = std::min(size, kMaxProbeBytes);
  std::size_t window = std::min<std::size_t>(2048, limit);
  for (;;) {
    AVProbeData pd{};
    pd.filename = "";
    pd.buf = const_cast<unsigned char*>(data);
    pd.buf_size = static_cast<int>(window);
    // The bytes after the window must read as zero padding.
    std::unique_ptr<std::uint8_t[]> copy;
    if (window < size) {
      copy.reset(new std::uint8_t[window + AVPROBE_PADDING_SIZE]());
      std::memcpy(copy.get(), data, window);
      pd.buf = copy.get();
    }
    const bool last = window >= limit;
    int score = 0;
    const AVInputFormat* format = av_probe_input_format3(&pd, 1, &score);
    if (format && score > (last ? 0 : AVPROBE_SCORE_RETRY)) return format;
    if (last) return nullptr;
    window = std::min(window * 2, limit);
  }
}

// For formats outside the list: what their streams hold.
MediaKind KindOfStreams(const QString& path, const AVInputFormat* format) {
  AVFormatContext* ctx = nullptr;
  // The name's own bytes: a Linux file name need not be UTF-8.
  const std::string url = "file:" + win::WideToFileName(path);
  if (avformat_open_input(&ctx, url.c_str(), format, nullptr) < 0) return MediaKind::Unknown;
  std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> guard(ctx, [](AVFormatContext* c) {
    avformat_close_input(&c);
  });
  if (avformat_find_stream_info(ctx, nullptr) < 0) return MediaKind::Unknown;
  bool audio = false;
  for (unsigned i = 0; i < ctx->nb_streams; ++i) {
    const AVStream* stream = ctx->streams[i];
    if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
      return MediaKind::Movie;
    }
    if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) audio = true;
  }
  return audio ? MediaKind::Sound : MediaKind::Unknown;
}

// The JPEG coding processes that a decoder here reads: libjpeg-turbo takes
// the sequential and progressive ones, Huffman or arithmetic coded, FFmpeg
// the lossless one. FFmpeg's own probe knows only some of them.
bool IsReadableJpegProcess(std::uint8_t frameMarker) {
  constexpr std::uint8_t kReadable[] = {0xC0, 0xC1, 0xC2, 0xC3, 0xC9, 0xCA};
  return std::find(std::begin(kReadable), std::end(kReadable), frameMarker) != std::end(kReadable);
}

}  // namespace

ProbeResult ProbeBytes(const std::uint8_t* data, std::size_t size) {
  QuietFfmpegLog();
  if (HasMidiHeader(data, size)) return {MediaKind::Sound, "midi"};
  if (size == 0) return {};
  if (const std::optional<std::uint8_t> jpeg = JpegFrameMarker(data, size)) {
    // The others (hierarchical, arithmetic lossless) are JPEGs that no decoder here reads.
    if (IsReadableJpegProcess(*jpeg)) return {MediaKind::Image, "jpeg_pipe"};
    return {};
  }
  const AVInputFormat* format = ProbeFormat(data, size);
  if (!format) return {};
  return {KindOfFormat(format->name), format->name};
}

ProbeResult ProbeFile(const QString& path) {
  const FileBytes head = ReadFileHead(path, kMaxProbeBytes, kProbePadding);
  if (head.size == 0) throw Exception(EmptyFileMessage(FileLabel(path)));
  ProbeResult result = ProbeBytes(head.data(), head.size);
  if (result.kind == MediaKind::Unknown && !result.format.empty()) {
    result.kind = KindOfStreams(path, av_find_input_format(result.format.c_str()));
  }
  if (result.kind == MediaKind::Unknown) {
    throw Exception(UnknownKindMessage(FileLabel(path)));
  }
  return result;
}

}  // namespace media
