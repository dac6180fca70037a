// Images: a windowless control showing a picture, at its own size from the
// top-left corner by default, or stretched, centred, scaled keeping its
// proportions; AutoSize makes the control as large as the picture.
#pragma once

#include <QImage>
#include <string>

#include "platform/vcl/Control.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);

  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& picture);
  // Loads a picture from the program's built-in resources (":/forms/...")
  // or a file; throws Exception when it is missing or cannot be read.
  void LoadPicture(const std::string& path);

  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool Center() const { return center_; }
  void SetCenter(bool center);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool proportional);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // A transparent picture without an alpha channel leaves the pixels of the
  // colour of its bottom-left pixel undrawn.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // Where the picture lands in the control's own coordinates.
  TRect DestRect() const;

 protected:
  void Paint() override;

 private:
  void PictureChanged();

  QImage picture_;
  QImage shown_;  // the picture as drawn (with its transparent colour masked)
  bool stretch_ = false;
  bool center_ = false;
  bool proportional_ = false;
  bool autoSize_ = false;
  bool transparent_ = false;
};
