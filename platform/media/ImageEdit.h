// The image edit component of the media pack, as the program uses it: load
// a picture file and put it (or a rectangle of it) on the system clipboard.
#pragma once

#include <QImage>
#include <QString>

#include "platform/vcl/Component.h"

class TGKitImageEdit : public TComponent {
 public:
  explicit TGKitImageEdit(TComponent* owner);

  const QString& InputFileName() const { return inputFileName_; }
  void SetInputFileName(const QString& fileName) { inputFileName_ = fileName; }

  // Decodes InputFileName at its own size; throws Exception when it is not
  // a picture or cannot be decoded (the previous image is kept then).
  void Load();
  // The loaded image's size; 0 when none is loaded.
  int ImageWidth() const { return image_.width(); }
  int ImageHeight() const { return image_.height(); }
  // Puts the rectangle (clipped to the image) on the clipboard as an image.
  // Throws Exception when no image is loaded or the rectangle is empty.
  void CopyToClipboard(int left, int top, int width, int height);
  // Discards the loaded image.
  void Delete() {
    image_ = QImage();
    loadedPath_.clear();
  }

 private:
  QString inputFileName_;
  QString loadedPath_;  // the file image_ came from
  QImage image_;
};
