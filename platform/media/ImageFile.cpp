/*
 * Puts one picture file through the shared media preparation and throws the unknown-kind message
 * when what comes back is not an image.
 */
#include "platform/media/ImageFile.h"

#include "platform/media/LoadErrors.h"
#include "platform/media/MediaLoad.h"
#include "platform/base/Exception.h"

namespace media {

DecodedImage LoadImageFile(const QString& path, const ImageRequest& request) {
  RegularFile file(path);
  PreparedMedia prepared = PrepareMedia(file, request);
  if (prepared.kind != MediaKind::Image) throw Exception(UnknownKindMessage(FileLabel(path)));
  return std::move(prepared.image);
}

}  // namespace media
