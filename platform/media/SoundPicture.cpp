/*
 * Draws a note above the middle of the area and the file name below it, both sized from the area,
 * and leaves the painter's state as it was.
 */
#include "platform/media/SoundPicture.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

namespace media {

void PaintSoundPicture(QPainter& painter, const QRect& area, const QString& fileName, const QColor& background) {
  painter.save();
  // A colour that stands out on the background.
  const QColor ink = background.lightness() > 128 ? QColor(40, 40, 40) : QColor(230, 230, 230);
  painter.setPen(ink);
  painter.setRenderHint(QPainter::Antialiasing);

  // In a 300x240 area the side is 80: the note's box spans 40 to 140 from the top and the name
  // starts at 146.
  const int side = std::max(8, std::min(area.width(), area.height()) / 3);
  QFont noteFont = painter.font();
  noteFont.setPixelSize(side);
  painter.setFont(noteFont);
  const QRect noteRect(area.x(), area.y() + area.height() / 2 - side, area.width(), side + side / 4);
  painter.drawText(noteRect, Qt::AlignHCenter | Qt::AlignBottom, QString(QChar(0x266A)));

  QFont nameFont = painter.font();
  nameFont.setPixelSize(std::clamp(area.height() / 12, 10, 16));
  painter.setFont(nameFont);
  const QRect nameRect(area.x() + 4, area.y() + area.height() / 2 + side / 3, std::max(0, area.width() - 8),
                       nameFont.pixelSize() * 2);
  // Cutting the middle keeps the start of a long name and its extension visible.
  const QString shown = painter.fontMetrics().elidedText(fileName, Qt::ElideMiddle, nameRect.width());
  painter.drawText(nameRect, Qt::AlignHCenter | Qt::AlignTop, shown);
  painter.restore();
}

}  // namespace media
