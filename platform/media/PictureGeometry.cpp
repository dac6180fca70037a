/*
 * Works out the size at which a picture is decoded, kept and drawn for a given bound, and brings
 * its pixels to that size. Fitting uses one scale for both axes, while cropping limits each axis
 * separately.
 */
#include "platform/media/PictureGeometry.h"

#include <algorithm>
#include <cmath>

namespace media {

QSize FitSize(QSize picture, QSize bound) {
  if (picture.isEmpty() || bound.isEmpty()) return QSize(0, 0);
  // The tighter axis decides: 4000x3000 in 800x800 gives ratios 0.2 and 0.27, so the result is
  // 800x600.
  const double scale = std::min(static_cast<double>(bound.width()) / picture.width(),
                                static_cast<double>(bound.height()) / picture.height());
  // Rounding can reach 0 for a very thin picture: 5000x2 in 100x100 scales the height to 0.04,
  // which the clamp lifts to 1.
  const int width = std::clamp(static_cast<int>(std::lround(picture.width() * scale)), 1, bound.width());
  const int height = std::clamp(static_cast<int>(std::lround(picture.height() * scale)), 1, bound.height());
  return QSize(width, height);
}

QSize FitSizeNoEnlarge(QSize picture, QSize bound) {
  if (picture.width() <= bound.width() && picture.height() <= bound.height()) return picture;
  return FitSize(picture, bound);
}

QRect CentredRect(QSize size, const QRect& area) {
  return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
               size.width(), size.height());
}

QSize HeldSize(QSize native, QSize bound, ImageFit fit) {
  return fit == ImageFit::Within ? FitSizeNoEnlarge(native, bound) : native.boundedTo(bound);
}

QSize JpegReducedSize(QSize native, int lowres) {
  // Rounds up, so a partial block still yields a pixel: 1001 at reduction 3 gives 126.
  return QSize((native.width() + (1 << lowres) - 1) >> lowres, (native.height() + (1 << lowres) - 1) >> lowres);
}

int ChooseJpegLowres(QSize native, QSize target) {
  int lowres = 0;
  while (lowres < 3) {
    const QSize next = JpegReducedSize(native, lowres + 1);
    if (next.width() < target.width() || next.height() < target.height()) break;
    ++lowres;
  }
  return lowres;
}

QImage ShapePicture(QImage picture, QSize size, ImageFit fit) {
  if (size == picture.size()) return picture;
  if (fit == ImageFit::Within) return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return picture.copy(CentredRect(size, picture.rect()));
}

}  // namespace media
