/*
 * Holds a font's settings and turns them into a QFont. The setters here and Assign return early
 * when nothing differs; otherwise they store first and then call Changed, so a listener reads the
 * new values. ToQFont builds a fresh QFont on each call, with the face name passed through
 * MapFamily.
 */
#include "platform/vcl/Font.h"

namespace {
const char* const kGothicP = "ＭＳ Ｐゴシック";
const char* const kMinchoP = "ＭＳ Ｐ明朝";
const char* const kGothic = "ＭＳ ゴシック";
const char* const kMincho = "ＭＳ 明朝";
}  // namespace

TFont::TFont() : name_(kGothicP) {}

void TFont::SetName(const std::string& name) {
  if (name_ == name) return;
  name_ = name;
  Changed();
}

void TFont::SetSize(int pixels) {
  if (size_ == pixels) return;
  size_ = pixels;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style_ == style) return;
  style_ = style;
  Changed();
}

// One Changed call covers the whole copy, and OnChange itself is not copied.
void TFont::Assign(const TFont& other) {
  if (*this == other) return;
  name_ = other.name_;
  size_ = other.size_;
  color_ = other.color_;
  style_ = other.style_;
  charset_ = other.charset_;
  Changed();
}

bool TFont::operator==(const TFont& other) const {
  return name_ == other.name_ && size_ == other.size_ && color_ == other.color_ && style_ == other.style_ &&
         charset_ == other.charset_;
}

// Names must match exactly, full-width letters included; any other name goes to Qt unchanged.
QString TFont::MapFamily(const std::string& name) {
  if (name == kGothicP) return QStringLiteral("IPAPGothic");
  if (name == kMinchoP) return QStringLiteral("IPAPMincho");
  if (name == kGothic) return QStringLiteral("IPAGothic");
  if (name == kMincho) return QStringLiteral("IPAMincho");
  return QString::fromStdString(name);
}

QFont TFont::ToQFont() const {
  QFont f(MapFamily(name_));
  // Qt needs a positive pixel size, so zero or less becomes 1.
  f.setPixelSize(size_ > 0 ? size_ : 1);
  f.setBold(style_.Contains(fsBold));
  f.setItalic(style_.Contains(fsItalic));
  f.setUnderline(style_.Contains(fsUnderline));
  f.setStrikeOut(style_.Contains(fsStrikeOut));
  f.setStyleStrategy(QFont::PreferDefault);
  return f;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}
