/*
 * Draws a picture inside a windowless control. picture_ keeps the image as it was given, while
 * shown_ is the derived version that Paint draws; PictureChanged rebuilds it when the picture or
 * the transparency changes, so turning transparency off brings the masked pixels back. The
 * stretch, centre and proportional flags just ask for a repaint, and DestRect works out the
 * placement from them each time.
 */
#include "platform/vcl/Image.h"

#include <QPainter>

#include "platform/vcl/FormPictures.h"

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  SetWidth(105);
  SetHeight(105);
}

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  PictureChanged();
}

void TImage::LoadPicture(const std::string& path) { SetPicture(vcl::FormPicture(path)); }

void TImage::PictureChanged() {
  shown_ = picture_;
  if (transparent_ && !picture_.isNull() && !picture_.hasAlphaChannel()) {
    // The key is an ARGB value, so it is compared after conversion to ARGB32, where a pixel is one
    // QRgb and zero means fully transparent.
    const QRgb key = picture_.pixel(0, picture_.height() - 1);
    shown_ = picture_.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown_.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
      for (int x = 0; x < shown_.width(); ++x)
        if (line[x] == key) line[x] = 0;
    }
  }
  if (autoSize_ && !picture_.isNull()) SetBounds(Left(), Top(), picture_.width(), picture_.height());
  Invalidate();
}

void TImage::SetStretch(bool stretch) {
  if (stretch_ == stretch) return;
  stretch_ = stretch;
  Invalidate();
}

void TImage::SetCenter(bool center) {
  if (center_ == center) return;
  center_ = center;
  Invalidate();
}

void TImage::SetProportional(bool proportional) {
  if (proportional_ == proportional) return;
  proportional_ = proportional;
  Invalidate();
}

void TImage::SetAutoSize(bool autoSize) {
  if (autoSize_ == autoSize) return;
  autoSize_ = autoSize;
  if (autoSize_ && !picture_.isNull()) SetBounds(Left(), Top(), picture_.width(), picture_.height());
}

void TImage::SetTransparent(bool transparent) {
  if (transparent_ == transparent) return;
  transparent_ = transparent;
  PictureChanged();
}

TRect TImage::DestRect() const {
  int w = picture_.width(), h = picture_.height();
  const int cw = ClientWidth(), ch = ClientHeight();
  // Without stretch_, proportional_ shrinks a picture that is too large but never enlarges one. A
  // 200x100 picture in a 100x20 control first becomes 100x50, which is too high, and then 40x20.
  if (stretch_ || (proportional_ && (w > cw || h > ch))) {
    if (proportional_ && w > 0 && h > 0) {
      const double aspect = static_cast<double>(w) / h;
      if (w > h) {
        w = cw;
        h = static_cast<int>(cw / aspect);
        if (h > ch) {
          h = ch;
          w = static_cast<int>(ch * aspect);
        }
      } else {
        h = ch;
        w = static_cast<int>(ch * aspect);
        if (w > cw) {
          w = cw;
          h = static_cast<int>(cw / aspect);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect r{0, 0, w, h};
  if (center_) {
    // The offsets turn negative for an unscaled picture larger than the control, so it is cut on
    // both sides: 120 in 100 starts at -10.
    const int dx = (cw - w) / 2, dy = (ch - h) / 2;
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
  return r;
}

void TImage::Paint() {
  if (shown_.isNull()) return;
  const TRect r = DestRect();
  if (r.right - r.left == shown_.width() && r.bottom - r.top == shown_.height())
    Canvas().Draw(r.left, r.top, shown_);
  else
    Canvas().StretchDraw(r, shown_);
}
