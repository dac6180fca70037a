// Where a picture goes in a panel: fitted keeping its proportions, or at its
// own size, centred (and clipped by the panel).
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "platform/media/ImageDecoder.h"

namespace media {

// The largest size with the picture's proportions that fits in `bound`
// (larger than the picture itself when the bound is).
QSize FitSize(QSize picture, QSize bound);

// FitSize, but never above the picture's own size: what a decoder produces
// for a picture shown fitted.
QSize FitSizeNoEnlarge(QSize picture, QSize bound);

// A rectangle of `size` centred in `area` (it may stick out on any side).
QRect CentredRect(QSize size, const QRect& area);

// The size a picture of `native` size is kept at for `bound`: fitted within
// it, never above its own size (Within), or the centre window of the bound's
// size, never above its own size either (Crop).
QSize HeldSize(QSize native, QSize bound, ImageFit fit);

// The JPEG reduction (0 to 3: 1/1 to 1/8) whose decoded size is the
// smallest that is not below `target`.
int ChooseJpegLowres(QSize native, QSize target);
// The size a JPEG of `native` size decodes at with that reduction.
QSize JpegReducedSize(QSize native, int lowres);

// `picture` brought to `size` (a HeldSize): scaled smoothly when fitted (the
// picture is the whole one, at any size), cut to its centre window when
// cropped (the picture is at its own size, or a centre window of it); as it
// is when it has that size already.
QImage ShapePicture(QImage picture, QSize size, ImageFit fit);

}  // namespace media
