// The one load call of the media panels: the file is opened once (regular
// files only), read once, probed from those bytes and its format checked
// once; a picture comes back decoded at the size it is shown at, a movie or
// a sound as a session ready to play. Every failure is an Exception whose
// message names the file.
//
// The work splits in two so that the first half can run on any thread:
// PrepareMedia reads, probes and decodes; FinishLoad opens a movie's or a
// sound's session, which belongs to the thread that plays it.
#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/ImageDecoder.h"
#include "platform/media/MediaKind.h"
#include "platform/media/RegularFile.h"

namespace media {

class TimedPlayback;

// What a panel asks for: the size and fit of a picture, the bound of a movie's frames.
struct LoadRequest {
  ImageRequest picture;
  QSize frameBound;
  ImageFit frameFit = ImageFit::Within;  // Crop: the frames' centre window at their own size
};

// A file read and probed; a picture's pixels decoded.
struct PreparedMedia {
  QString path;  // the file-system path that was opened
  FileIdentity identity;
  MediaKind kind = MediaKind::Unknown;
  std::string format;  // the demuxer name the probe gave
  DecodedImage image;  // pictures only
  ImageRequest heldFor;  // what `image` was decoded for
};

// Ready for a panel to show.
struct LoadedMedia {
  PreparedMedia media;
  QString displayName;  // the file's own name, readable, for the sound picture
  std::unique_ptr<TimedPlayback> playback;  // movies and sounds

  LoadedMedia();
  LoadedMedia(LoadedMedia&&) noexcept;
  LoadedMedia& operator=(LoadedMedia&&) noexcept;
  ~LoadedMedia();
};

// Reads, probes, checks and (for a picture) decodes the open `file`.
PreparedMedia PrepareMedia(RegularFile& file, const ImageRequest& picture);

// Opens the session of a movie or a sound; a picture passes as it is.
LoadedMedia FinishLoad(PreparedMedia prepared, QSize frameBound, ImageFit frameFit);

// The whole load of `path` (a resolved path) on the calling thread.
LoadedMedia LoadMedia(const QString& path, const LoadRequest& request);

// The picture of `held` decoded again for `request`; nullopt when the file
// is gone, no longer the same file, or fails now.
std::optional<DecodedImage> RefitPicture(const PreparedMedia& held, const ImageRequest& request);

// The size of the pixels a prepared result holds.
std::size_t HeldBytes(const PreparedMedia& prepared);

}  // namespace media
