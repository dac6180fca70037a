#include "platform/media/MediaLoad.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/media/DecodeBudget.h"
#include "platform/media/ImageHeader.h"
#include "platform/media/LoadErrors.h"
#include "platform/media/MediaCodecs.h"
#include "platform/media/MediaProbe.h"
#include "platform/media/PictureGeometry.h"
#include "platform/media/PlainBmp.h"
#include "platform/media/TimedPlayback.h"
#include "platform/base/Exception.h"
#include "platform/win/FileNameText.h"

namespace media {
namespace {

// Enough for every probe of the program's formats; a movie is never read further.
constexpr std::size_t kProbeHeadBytes = 1 << 20;
constexpr std::size_t kPadding = std::max(kProbePadding, kDecodePadding);

// Reads up to `count` more bytes after the `filled` ones already in `buffer`,
// keeping kPadding zero bytes after the end.
std::size_t ReadOn(RegularFile& file, std::vector<std::uint8_t>& buffer, std::size_t filled, std::size_t count) {
  buffer.resize(filled + count + kPadding);
  const std::size_t got = file.Read(buffer.data() + filled, count);
  buffer.resize(filled + got + kPadding);
  std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(filled + got), buffer.end(), std::uint8_t{0});
  return filled + got;
}

// Reads the bytes every probe and header reader looks at.
std::size_t ReadHead(RegularFile& file, std::vector<std::uint8_t>& bytes) {
  return ReadOn(file, bytes, 0, static_cast<std::size_t>(std::min<std::uint64_t>(file.Size(), kProbeHeadBytes)));
}

// Decodes a picture whose first `filled` bytes are in `bytes` already.
DecodedImage DecodePicture(RegularFile& file, std::vector<std::uint8_t>& bytes, std::size_t filled,
                           const std::string& format, const ImageRequest& request) {
  const std::string label = FileLabel(file.Path());
  if (file.Size() > kMaxImageFileBytes) throw EFileError(FileTooLargeMessage(label, kMaxImageFileBytes));
  // Admitted before the rest is read: the file's bytes count as the frame does.
  const DecodeAdmission admitted(
      EstimateDecodeBytes(format, ReadImageHeaderSize(format, bytes.data(), filled), file.Size(), request));
  const std::size_t rest = file.Size() > filled ? static_cast<std::size_t>(file.Size()) - filled : 0;
  const std::size_t size = ReadOn(file, bytes, filled, rest);
  return Codecs().DecodeImage(bytes.data(), size, format, request, label);
}

}  // namespace

LoadedMedia::LoadedMedia() = default;
LoadedMedia::LoadedMedia(LoadedMedia&&) noexcept = default;
LoadedMedia& LoadedMedia::operator=(LoadedMedia&&) noexcept = default;
LoadedMedia::~LoadedMedia() = default;

PreparedMedia PrepareMedia(RegularFile& file, const ImageRequest& picture) {
  const std::string label = FileLabel(file.Path());
  PreparedMedia prepared;
  prepared.path = file.Path();
  prepared.identity = file.Identity();

  std::vector<std::uint8_t> bytes;
  const std::size_t head = ReadHead(file, bytes);
  if (head == 0) throw Exception(EmptyFileMessage(label));
  if (std::optional<QImage> plain = DecodePlainBmp(bytes.data(), head)) {
    const QSize native = plain->size();
    const QSize bound = picture.bound.expandedTo(QSize(1, 1));
    prepared.kind = MediaKind::Image;
    prepared.format = "bmp_pipe";
    prepared.image = DecodedImage{ShapePicture(std::move(*plain), HeldSize(native, bound, picture.fit), picture.fit), native};
    prepared.heldFor = picture;
    return prepared;
  }
  const MediaCodecs& codecs = Codecs();
  ProbeResult probe = codecs.ProbeBytes(bytes.data(), head);
  // A format outside the program's list is judged by its streams, which
  // only the demuxer reading the file can tell.
  if (probe.kind == MediaKind::Unknown && !probe.format.empty()) probe = codecs.ProbeFile(file.Path());
  if (probe.kind == MediaKind::Unknown) throw Exception(UnknownKindMessage(label));
  prepared.kind = probe.kind;
  prepared.format = probe.format;
  if (probe.kind != MediaKind::Image) return prepared;

  if (!codecs.IsDecodableImageFormat(probe.format)) throw Exception(UnknownKindMessage(label));
  // The rest of the picture follows the bytes the probe saw.
  prepared.image = DecodePicture(file, bytes, head, probe.format, picture);
  prepared.heldFor = picture;
  return prepared;
}

LoadedMedia FinishLoad(PreparedMedia prepared, QSize frameBound, ImageFit frameFit) {
  LoadedMedia loaded;
  const std::string bytes = win::WideToFileName(prepared.path);
  loaded.displayName = win::DisplayText(bytes.substr(bytes.rfind('/') + 1));
  if (prepared.kind == MediaKind::Movie || prepared.kind == MediaKind::Sound)
    loaded.playback = TimedPlayback::Open(prepared.path, prepared.kind, frameBound, frameFit);
  loaded.media = std::move(prepared);
  return loaded;
}

LoadedMedia LoadMedia(const QString& path, const LoadRequest& request) {
  RegularFile file(path);
  return FinishLoad(PrepareMedia(file, request.picture), request.frameBound, request.frameFit);
}

std::optional<DecodedImage> RefitPicture(const PreparedMedia& held, const ImageRequest& request) {
  try {
    RegularFile file(held.path);
    if (!(file.Identity() == held.identity)) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    const std::size_t head = ReadHead(file, bytes);
    return DecodePicture(file, bytes, head, held.format, request);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::size_t HeldBytes(const PreparedMedia& prepared) {
  return static_cast<std::size_t>(prepared.image.picture.sizeInBytes());
}

}  // namespace media
