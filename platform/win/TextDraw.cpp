/*
 * Lays out a block of text and then measures or paints it. The '&' prefixes are resolved first,
 * the resolved text is cut into lines held as index ranges, each line is measured, and only then
 * is anything painted. Measuring and painting share one walk over the runs between tabs, so a
 * line's width agrees with where its runs land. Indexes count UTF-16 units of the resolved text,
 * not bytes of the input, and the underline index has to follow whenever characters are taken out.
 */
#include "platform/win/TextDraw.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/win/DeviceContext.h"

namespace {

// The text to show after '&' prefixes are resolved, and the index of the
// character to underline (-1 for none).
struct ShownText {
  QString text;
  int underline = -1;
};

// "Save && &Exit" becomes "Save & Exit" with underline 7, the index the E gets when the next pass
// appends it. With several single '&' the last one wins, and a lone '&' at the end is dropped.
ShownText ResolvePrefixes(const QString& source, bool noPrefix) {
  if (noPrefix) return {source, -1};
  ShownText shown;
  for (qsizetype i = 0; i < source.size(); ++i) {
    if (source[i] != u'&') {
      shown.text += source[i];
    } else if (i + 1 < source.size() && source[i + 1] == u'&') {
      shown.text += u'&';
      ++i;
    } else if (i + 1 < source.size()) {
      shown.underline = static_cast<int>(shown.text.size());
    }
  }
  return shown;
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Index after the character (code point) that starts at i.
int NextChar(const QString& s, int i) {
  // A surrogate pair advances by 2, so no cut or underline splits it; an unpaired surrogate counts
  // as one character.
  return (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ? i + 2 : i + 1;
}

class Layout {
 public:
  struct Line {
    int start;
    int length;
  };

  Layout(const QFont& font, bool expandTabs)
      : metrics_(font), tabStop_(8 * std::max(1, metrics_.averageCharWidth())), expandTabs_(expandTabs) {}

  const QFontMetrics& Metrics() const { return metrics_; }

  // Width of text[start, start + length) drawn from a tab origin at 0;
  // tabs advance to the next tab stop.
  int Width(const QString& text, int start, int length) const {
    int width = 0;
    ForEachRun(text, start, length, [](int, const QString&) {}, &width);
    return width;
  }

  // Calls draw(x, run) for each stretch of text between tabs, with x its
  // offset from the line's start; *end gets the line's width.
  template <class F>
  void ForEachRun(const QString& text, int start, int length, F&& draw, int* end = nullptr) const {
    int x = 0;
    int runStart = start;
    const int stop = start + length;
    // Runs to stop inclusive, so the last run is flushed without a closing tab; text[i] is not
    // read at stop.
    for (int i = start; i <= stop; ++i) {
      if (i < stop && text[i] != u'\t') continue;
      if (i > runStart) {
        const QString run = text.mid(runStart, i - runStart);
        draw(x, run);
        x += metrics_.horizontalAdvance(run);
      }
      // Moves strictly forward: with stops every 56 pixels, x = 60 goes to 112, and so does x =
      // 56. Without tab expansion a tab is as wide as a space.
      if (i < stop) x = expandTabs_ ? (x / tabStop_ + 1) * tabStop_ : x + metrics_.horizontalAdvance(u' ');
      runStart = i + 1;
    }
    if (end) *end = x;
  }

  // The lines of text: broken at line ends unless singleLine, and between
  // words at maxWidth when wordBreak.
  std::vector<Line> Lines(const QString& text, bool singleLine, bool wordBreak, int maxWidth) const {
    std::vector<Line> lines;
    // Empty text has no lines and so no height, while an empty line inside a text still takes one.
    if (text.isEmpty()) return lines;
    if (singleLine) {
      lines.push_back({0, static_cast<int>(text.size())});
      return lines;
    }
    int start = 0;
    const int n = static_cast<int>(text.size());
    while (start <= n) {
      int end = start;
      while (end < n && text[end] != u'\n' && text[end] != u'\r') ++end;
      if (wordBreak)
        BreakParagraph(text, start, end, maxWidth, &lines);
      else
        lines.push_back({start, end - start});
      if (end >= n) break;
      // "\r\n" counts as one line end. A line end that closes the text adds no further line: "a\n"
      // gives one line, "a\n\nb" gives three.
      start = end + ((text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n') ? 2 : 1);
      if (start >= n) break;
    }
    return lines;
  }

 private:
  // Fills lines greedily, measuring from the line's start each time so that tabs come out right.
  // With room for five equal-width characters, "aa bb cc" gives {0, 5} and {6, 2}: the blank at
  // the break belongs to neither line.
  void BreakParagraph(const QString& text, int start, int end, int maxWidth, std::vector<Line>* lines) const {
    if (start == end) {
      lines->push_back({start, 0});
      return;
    }
    int pos = start;
    while (pos < end) {
      int accepted = pos;  // end of the last word that fits on this line
      bool anyWord = false;
      int i = pos;
      bool lineDone = false;
      while (!lineDone) {
        const int wordStart = i;
        while (i < end && !IsBlank(text[i])) ++i;
        const int wordEnd = i;
        if (Width(text, pos, wordEnd - pos) <= maxWidth) {
          accepted = wordEnd;
          // Leading blanks pass through here as an empty word. They must not count as a word, or
          // an overlong word after them would be preceded by an empty line.
          anyWord = anyWord || wordEnd > wordStart;
          while (i < end && IsBlank(text[i])) ++i;
          if (i >= end) {
            lines->push_back({pos, accepted - pos});
            pos = end;
            lineDone = true;
          }
        } else if (anyWord) {
          lines->push_back({pos, accepted - pos});
          pos = wordStart;
          lineDone = true;
        } else {
          // Even the first word is too wide: break it at the edge, keeping at
          // least one character on the line.
          int cut = NextChar(text, pos);
          while (cut < wordEnd && Width(text, pos, NextChar(text, cut) - pos) <= maxWidth) cut = NextChar(text, cut);
          // The cut lies at least one character past pos, so the loop ends even when maxWidth is
          // zero or negative.
          lines->push_back({pos, cut - pos});
          pos = cut;
          lineDone = true;
        }
      }
    }
  }

  // Must stay declared before tabStop_, whose initialiser reads it.
  QFontMetrics metrics_;
  // At least 8, so the division in ForEachRun has no zero divisor.
  int tabStop_;
  bool expandTabs_;
};

// Red is in the lowest byte: 0x800000 gives blue 0x80, which is navy.
QColor ToColor(COLORREF c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace

int DrawTextA(HDC dc, const char* text, int count, RECT* rect, UINT format) {
  if (!dc || !text || !rect) return 0;
  const bool measureOnly = (format & DT_CALCRECT) != 0;
  // Measuring needs only the context's font, so it works without a painter.
  if (!measureOnly && !dc->painter) return 0;

  const int bytes = count < 0 ? static_cast<int>(std::strlen(text)) : count;
  const ShownText shown = ResolvePrefixes(QString::fromUtf8(text, bytes), (format & DT_NOPREFIX) != 0);
  QString body = shown.text;
  int underline = shown.underline;
  const bool singleLine = (format & DT_SINGLELINE) != 0;
  if (singleLine) {
    // On a single line, line ends show as nothing.
    QString joined;
    // i runs over the text before removal, so it is compared with the original index. "A\n&B"
    // resolves to "A\nB" with underline 2 and ends as "AB" with underline 1.
    for (qsizetype i = 0; i < body.size(); ++i) {
      if (body[i] != u'\r' && body[i] != u'\n') joined += body[i];
      else if (i < shown.underline) --underline;
    }
    body = joined;
  }

  const Layout layout(dc->font, (format & DT_EXPANDTABS) != 0);
  const int boxWidth = rect->right - rect->left;
  const std::vector<Layout::Line> lines =
      layout.Lines(body, singleLine, (format & DT_WORDBREAK) != 0, boxWidth);
  const int lineHeight = layout.Metrics().height();
  const int textHeight = lineHeight * static_cast<int>(lines.size());

  std::vector<int> widths;
  int widest = 0;
  for (const Layout::Line& line : lines) {
    widths.push_back(layout.Width(body, line.start, line.length));
    widest = std::max(widest, widths.back());
  }

  int top = rect->top;
  if (singleLine && (format & DT_VCENTER)) top = rect->top + (rect->bottom - rect->top - textHeight) / 2;
  else if (singleLine && (format & DT_BOTTOM)) top = rect->bottom - textHeight;
  // For a text 12 high in a box 20 high, DT_VCENTER gives an offset of 4 and returns 16, and
  // DT_BOTTOM gives 8 and returns 20. A text taller than the box starts above it.
  const int result = (singleLine && (format & (DT_VCENTER | DT_BOTTOM))) ? top - rect->top + textHeight : textHeight;

  if (measureOnly) {
    // The incoming width has already served as the wrapping limit; now right shrinks or grows to
    // the widest line. The bottom takes the bare text height, even when the returned value
    // includes a vertical offset.
    rect->right = rect->left + widest;
    rect->bottom = rect->top + textHeight;
    return result;
  }
  if (lines.empty()) return 0;

  QPainter* p = dc->painter;
  // Paired with the restore below, so font, pen and clip do not leak into the caller's later
  // drawing.
  p->save();
  p->setFont(dc->font);
  if (!(format & DT_NOCLIP)) {
    const QRect clip(rect->left, rect->top, std::max(0, boxWidth), std::max(0, rect->bottom - rect->top));
    // Intersecting keeps a clip the caller has set; it must not be widened to this rectangle.
    p->setClipRect(clip, p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  }
  const QColor ink = ToColor(dc->textColor);
  const QFontMetrics& fm = layout.Metrics();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const Layout::Line& line = lines[n];
    int x = rect->left;
    if (format & DT_CENTER) x = rect->left + (boxWidth - widths[n]) / 2;
    else if (format & DT_RIGHT) x = rect->right - widths[n];
    const int y = top + static_cast<int>(n) * lineHeight;
    // Covers just the line's own width, not the whole box, and comes before the text so as not to
    // paint over it.
    if (dc->backMode == win::OPAQUE) p->fillRect(QRect(x, y, widths[n], lineHeight), ToColor(dc->backColor));
    p->setPen(ink);
    // drawText takes the baseline, hence the ascent added to the line's top.
    layout.ForEachRun(body, line.start, line.length,
                      [&](int runX, const QString& run) { p->drawText(QPoint(x + runX, y + fm.ascent()), run); });
    // An underline of -1 fails the first test, and a character dropped at a line break falls in no
    // line's range.
    if (underline >= line.start && underline < line.start + line.length) {
      const int ux = x + layout.Width(body, line.start, underline - line.start);
      const int uw = fm.horizontalAdvance(body.mid(underline, NextChar(body, underline) - underline));
      p->fillRect(QRect(ux, y + fm.ascent() + fm.underlinePos(), uw, std::max(1, fm.lineWidth())), ink);
    }
  }
  p->restore();
  return result;
}

// Opposite edges move by the same amount, so width and height stay as they were.
BOOL OffsetRect(RECT* r, int dx, int dy) {
  if (!r) return 0;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return 1;
}
