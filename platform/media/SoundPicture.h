// The picture a panel shows for a sound: a note and the file's name.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace media {

// Paints over `area`, which the caller has filled with `background` (the ink
// is chosen to stand out on it).
void PaintSoundPicture(QPainter& painter, const QRect& area, const QString& fileName, const QColor& background);

}  // namespace media
