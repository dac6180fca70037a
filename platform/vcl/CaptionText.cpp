/*
 * Measures and draws captions in two modes: wrapped text is left to Qt as one block, while
 * unwrapped text is split at line feeds and placed line by line. CaptionExtent and DrawCaption
 * share the same helpers and font metrics, so the size reported agrees with the space that drawing
 * takes. Carriage returns are dropped in both modes. Widths are measured without the accelerator
 * marks, but the drawn text keeps them for Qt to interpret.
 */
#include "platform/vcl/CaptionText.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace vcl {

namespace {

QStringList LinesOf(const std::string& caption) {
  QString text = QString::fromStdString(caption);
  text.remove(QLatin1Char('\r'));
  return text.split(QLatin1Char('\n'));
}

QString ShownLine(const QString& line) {
  QString shown;
  shown.reserve(line.size());
  for (qsizetype i = 0; i < line.size(); ++i) {
    // "&X" shows X and "&&" shows one &; a lone & at the end shows nothing.
    if (line[i] == QLatin1Char('&')) {
      // The character after the mark is taken as it is, so "A&&B" gives "A&B" and "&Open" gives
      // "Open".
      if (i + 1 < line.size()) shown += line[++i];
      continue;
    }
    shown += line[i];
  }
  return shown;
}

int TextFlags(const CaptionFormat& format) { return format.showAccelerator ? Qt::TextShowMnemonic : 0; }

int HorizontalFlag(TAlignment alignment) {
  switch (alignment) {
    case taCenter: return Qt::AlignHCenter;
    case taRightJustify: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

int LayoutTop(const QRect& box, int height, TTextLayout layout) {
  switch (layout) {
    // Text taller than the box gets a negative offset: 30 in a box of 20 starts 5 above it, and
    // the clip cuts both ends equally.
    case tlCenter: return box.top() + (box.height() - height) / 2;
    case tlBottom: return box.top() + box.height() - height;
    default: return box.top();
  }
}

QRect WrappedBounds(const QFontMetrics& fm, const QString& text, int width, int flags) {
  // The huge height leaves only the width to limit the text, and a width of zero or less counts as
  // 1.
  return fm.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), flags | Qt::TextWordWrap, text);
}

}  // namespace

QChar AcceleratorOf(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1];
    // Skips the second half of a literal pair, so "&&&X" still finds X.
    ++i;
  }
  return QChar();
}

QSize CaptionExtent(const std::string& caption, const QFont& font, const CaptionFormat& format, int wrapWidth) {
  const QFontMetrics fm(font);
  if (format.wordWrap) {
    QString text = QString::fromStdString(caption);
    text.remove(QLatin1Char('\r'));
    const QRect r = WrappedBounds(fm, text, wrapWidth, TextFlags(format));
    // An empty caption keeps the height of one line; the unwrapped branch gets the same result
    // because splitting empty text yields one empty line.
    return QSize(r.width(), std::max(r.height(), fm.height()));
  }
  const QStringList lines = LinesOf(caption);
  int width = 0;
  for (const QString& line : lines)
    width = std::max(width, fm.horizontalAdvance(format.showAccelerator ? ShownLine(line) : line));
  return QSize(width, fm.height() * static_cast<int>(lines.size()));
}

void DrawCaption(QPainter& painter, const QRect& box, const std::string& caption, const QFont& font,
                 const QColor& color, const CaptionFormat& format) {
  if (caption.empty() || box.isEmpty()) return;
  painter.save();
  // Intersecting keeps whatever clip the painter already has.
  painter.setClipRect(box, Qt::IntersectClip);
  painter.setFont(font);
  painter.setPen(color);
  const QFontMetrics fm(font);
  const int flags = TextFlags(format);
  if (format.wordWrap) {
    QString text = QString::fromStdString(caption);
    text.remove(QLatin1Char('\r'));
    const int height = WrappedBounds(fm, text, box.width(), flags).height();
    const QRect area(box.left(), LayoutTop(box, height, format.layout), box.width(), height);
    painter.drawText(area, flags | Qt::TextWordWrap | Qt::AlignTop | HorizontalFlag(format.alignment), text);
  } else {
    const QStringList lines = LinesOf(caption);
    const int lineHeight = fm.height();
    int y = LayoutTop(box, lineHeight * static_cast<int>(lines.size()), format.layout);
    for (const QString& line : lines) {
      // The line's own advance, blanks included, places it; Qt's alignment
      // would leave trailing blanks out.
      const int advance = fm.horizontalAdvance(format.showAccelerator ? ShownLine(line) : line);
      int x = box.left();
      // A line of 60 in a box of 100 starts 20 in; a line of 120 starts 10 before the box and
      // loses both ends.
      if (format.alignment == taCenter) x += (box.width() - advance) / 2;
      else if (format.alignment == taRightJustify) x += box.width() - advance;
      // The area is wider than the advance so that glyphs reaching past it are not cut; the clip
      // on the box sets the real limit.
      const QRect area(x, y, advance + fm.maxWidth() + 2, lineHeight);
      painter.drawText(area, flags | Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop, line);
      y += lineHeight;
    }
  }
  painter.restore();
}

}  // namespace vcl
