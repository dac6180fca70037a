// Draws one frame of a transition between two pictures of the panel's size.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>

class QPainter;

namespace media {

// Whether the code names a transition this panel animates (0 and unknown
// codes show the new picture at once).
bool IsAnimatedEffect(int effect);

// Paints the state at `fraction` (0: all `from`, 1: all `to`) into `area`;
// `seed` fixes the block order of the random wipe.
void PaintTransition(QPainter& painter, const QRect& area, int effect, double fraction, const QImage& from,
                     const QImage& to, const QColor& background, std::uint32_t seed);

}  // namespace media
