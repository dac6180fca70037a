/*
 * Paints one frame of a picture transition from a fraction alone. PaintTransition limits the
 * fraction, clips to the area, lays the background and hands over to one painter function per
 * effect. Nothing is kept between calls, so fractions may be skipped or repeated. IsAnimatedEffect
 * lists the same codes as the switch in PaintTransition, and a new effect must be added to both.
 */
#include "platform/media/Transition.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "platform/media/EffectCodes.h"

namespace media {
namespace {

constexpr int kWipeColumns = 16;
constexpr int kWipeRows = 12;

// Rounds to the nearest pixel and gives exactly 0 and `length` at the ends, so a finished move
// leaves no gap.
int Offset(int length, double fraction) { return static_cast<int>(std::lround(length * fraction)); }

// With opaque pictures, t = 0.25 gives a quarter of the new one over three quarters of the old.
void CrossFade(QPainter& p, const QRect& area, double t, const QImage& from, const QImage& to) {
  p.drawImage(area.topLeft(), from);
  p.setOpacity(t);
  p.drawImage(area.topLeft(), to);
  p.setOpacity(1.0);
}

// Over the background that PaintTransition has laid.
void FadeThroughBackground(QPainter& p, const QRect& area, double t, const QImage& from, const QImage& to) {
  // At t = 0.25 the old picture has opacity 0.5, at 0.5 only the background shows, and at 0.75 the
  // new picture has opacity 0.5.
  const bool second = t >= 0.5;
  p.setOpacity(second ? 2.0 * t - 1.0 : 1.0 - 2.0 * t);
  p.drawImage(area.topLeft(), second ? to : from);
  p.setOpacity(1.0);
}

// The new picture comes up from the bottom edge over the old one.
void ScrollIn(QPainter& p, const QRect& area, double t, const QImage& from, const QImage& to) {
  p.drawImage(area.topLeft(), from);
  p.drawImage(area.topLeft() + QPoint(0, area.height() - Offset(area.height(), t)), to);
}

// The old picture goes down out of the panel, uncovering the new one.
void ScrollOut(QPainter& p, const QRect& area, double t, const QImage& from, const QImage& to) {
  p.drawImage(area.topLeft(), to);
  p.drawImage(area.topLeft() + QPoint(0, Offset(area.height(), t)), from);
}

// Both pictures move together; `direction` 1 brings the new one in from the
// right, -1 from the left.
void Slide(QPainter& p, const QRect& area, double t, const QImage& from, const QImage& to, int direction) {
  // Both pictures use the same rounded shift, so they stay edge to edge. For width 200 and t =
  // 0.25, direction 1 puts the old one at -50 and the new one at 150; direction -1 puts them at 50
  // and -150.
  const int shift = Offset(area.width(), t) * direction;
  p.drawImage(area.topLeft() + QPoint(-shift, 0), from);
  p.drawImage(area.topLeft() + QPoint(direction * area.width() - shift, 0), to);
}

// The block order is rebuilt for each frame. The caller must pass the same seed throughout a
// transition, or blocks already uncovered would jump about.
void RandomWipe(QPainter& p, const QRect& area, double t, const QImage& from, const QImage& to, std::uint32_t seed) {
  p.drawImage(area.topLeft(), from);
  std::vector<int> order(kWipeColumns * kWipeRows);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(seed));
  // Of 192 blocks, t = 0.5 shows 96 and t = 1 shows them all.
  const int shown = static_cast<int>(std::floor(t * static_cast<double>(order.size())));
  for (int i = 0; i < shown; ++i) {
    // Block 37 is column 5, row 2.
    const int column = order[static_cast<size_t>(i)] % kWipeColumns;
    const int row = order[static_cast<size_t>(i)] / kWipeColumns;
    // Neighbours compute their shared edge alike, so leftover pixels are spread without gaps: at
    // width 100 the first column spans 0 to 6 and the last 93 to 100.
    const int x0 = area.width() * column / kWipeColumns, x1 = area.width() * (column + 1) / kWipeColumns;
    const int y0 = area.height() * row / kWipeRows, y1 = area.height() * (row + 1) / kWipeRows;
    const QRect block(x0, y0, x1 - x0, y1 - y0);
    p.drawImage(block.translated(area.topLeft()), to, block);
  }
}

}  // namespace

bool IsAnimatedEffect(int effect) {
  switch (effect) {
    case cwmEffectFadeInOut:
    case cwmEffectFadeChange:
    case cwmEffectScrollIn4:
    case cwmEffectScrollOut3:
    case cwmEffectSlide3:
    case cwmEffectSlide4:
    case cwmEffectRandomWipe1:
      return true;
    default:
      return false;
  }
}

void PaintTransition(QPainter& painter, const QRect& area, int effect, double fraction, const QImage& from,
                     const QImage& to, const QColor& background, std::uint32_t seed) {
  const double t = std::clamp(fraction, 0.0, 1.0);
  painter.save();
  // The moving effects draw pictures partly outside the area; the clip cuts them off.
  painter.setClipRect(area);
  painter.fillRect(area, background);
  switch (effect) {
    case cwmEffectFadeChange: CrossFade(painter, area, t, from, to); break;
    case cwmEffectFadeInOut: FadeThroughBackground(painter, area, t, from, to); break;
    case cwmEffectScrollIn4: ScrollIn(painter, area, t, from, to); break;
    case cwmEffectScrollOut3: ScrollOut(painter, area, t, from, to); break;
    case cwmEffectSlide4: Slide(painter, area, t, from, to, 1); break;
    case cwmEffectSlide3: Slide(painter, area, t, from, to, -1); break;
    case cwmEffectRandomWipe1: RandomWipe(painter, area, t, from, to, seed); break;
    default: painter.drawImage(area.topLeft(), to); break;
  }
  painter.restore();
}

}  // namespace media
