// Where a picture goes in a panel: fitted keeping its proportions, or at its
// own size, centred (and clipped by the panel).
#pragma once

#include <QRect>
#include <QSize>

namespace media {

// The largest size with the picture's proportions that fits in `bound`
// (larger than the picture itself when the bound is).
QSize FitSize(QSize picture, QSize bound);

// FitSize, but never above the picture's own size: what a decoder produces
// for a picture shown fitted.
QSize FitSizeNoEnlarge(QSize picture, QSize bound);

// A rectangle of `size` centred in `area` (it may stick out on any side).
QRect CentredRect(QSize size, const QRect& area);

}  // namespace media
