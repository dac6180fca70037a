#include "platform/media/ImageEdit.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/media/ImageFile.h"
#include "platform/media/ImageHeader.h"
#include "platform/media/RegularFile.h"
#include "platform/vcl/Exception.h"

TGKitImageEdit::TGKitImageEdit(TComponent* owner) : TComponent(owner) {}

void TGKitImageEdit::Load() {
  const QString path = media::ResolveMediaPath(inputFileName_);
  const media::ImageRequest ownSize{QSize(media::kMaxImageSide, media::kMaxImageSide), media::ImageFit::Within};
  image_ = media::LoadImageFile(path, ownSize).picture;
}

void TGKitImageEdit::CopyToClipboard(int left, int top, int width, int height) {
  if (image_.isNull()) throw Exception("No image is loaded to copy");
  const QRect area = QRect(left, top, width, height).intersected(image_.rect());
  if (area.isEmpty()) throw Exception("The area to copy lies outside the image");
  QGuiApplication::clipboard()->setImage(area == image_.rect() ? image_ : image_.copy(area));
}
