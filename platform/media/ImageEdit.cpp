/*
 * Loads a picture at its own size and puts a chosen rectangle of it on the clipboard. Load has to
 * succeed before CopyToClipboard, which works from the held image and throws when there is none.
 */
#include "platform/media/ImageEdit.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/media/ImageFile.h"
#include "platform/media/ImageHeader.h"
#include "platform/media/LoadErrors.h"
#include "platform/media/RegularFile.h"
#include "platform/base/Exception.h"

TGKitImageEdit::TGKitImageEdit(TComponent* owner) : TComponent(owner) {}

void TGKitImageEdit::Load() {
  const QString path = media::ResolveMediaPath(inputFileName_);
  const media::ImageRequest ownSize{QSize(media::kMaxImageSide, media::kMaxImageSide), media::ImageFit::Within};
  // A load that throws leaves both fields as they were, so the held picture and its path still
  // match.
  image_ = media::LoadImageFile(path, ownSize).picture;
  loadedPath_ = path;
}

void TGKitImageEdit::CopyToClipboard(int left, int top, int width, int height) {
  if (image_.isNull()) {
    const bool named = !inputFileName_.isEmpty();
    throw Exception(media::NoImageToCopyMessage(named ? media::FileLabel(media::ResolveMediaPath(inputFileName_)) : ""));
  }
  const std::string label = media::FileLabel(loadedPath_);
  // Clipped to the picture: columns 80 to 129 of one 100 wide give 20 columns.
  const QRect area = QRect(left, top, width, height).intersected(image_.rect());
  if (area.isEmpty()) throw Exception(media::CopyAreaOutsideMessage(label));
  QGuiApplication::clipboard()->setImage(area == image_.rect() ? image_ : image_.copy(area));
}
