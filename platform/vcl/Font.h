// Fonts of the class library: a face name, a size in pixels, a colour and a
// style. The Japanese faces of the original map to the IPA fonts.
#pragma once

#include <QFont>
#include <functional>
#include <string>

#include "platform/vcl/Types.h"

class TFont {
 public:
  TFont();

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int Size() const { return size_; }          // pixels
  void SetSize(int pixels);
  int Height() const { return -size_; }       // negative: character height in pixels
  void SetHeight(int height) { SetSize(height < 0 ? -height : height); }
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  int Charset() const { return charset_; }
  void SetCharset(int charset) { charset_ = charset; }

  void Assign(const TFont& other);
  bool operator==(const TFont& other) const;

  // The Qt font that draws this font, with the face mapped.
  QFont ToQFont() const;
  // The Qt family that stands for a face name of the original platform.
  static QString MapFamily(const std::string& name);

  // Called after every change (the owning control repaints).
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_;
  int size_ = 12;
  TColor color_ = clWindowText;
  TFontStyles style_;
  int charset_ = 1;
};

constexpr int SHIFTJIS_CHARSET = 128;
constexpr int DEFAULT_CHARSET = 1;
