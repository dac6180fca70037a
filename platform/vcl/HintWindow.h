// The window that shows a hint: a frameless tool-tip window of our own that
// draws the hint text in a rectangle or a rounded rectangle, with an
// optional drop shadow.
#pragma once

#include <QPointer>
#include <QPoint>
#include <QSize>
#include <string>

#include "platform/vcl/Font.h"
#include "platform/vcl/Types.h"

class QWidget;

enum class THintStyle { hsRectangle, hsRoundRect };
using enum THintStyle;

// How hints look. The default is the plain pale-yellow rectangle.
struct THintLook {
  THintStyle Style = hsRectangle;
  // Around the rounded corners and the shadow; clNone leaves it transparent.
  TColor BGColor = clNone;
  TColor BrushColor = clInfoBk;
  TColor PenColor = clBlack;
  TFont Font = DefaultFont();
  bool ShadowVisible = false;
  TColor ShadowColor = clGray;

  static TFont DefaultFont();
};

namespace vcl { class HintWidget; }

class THintWindow {
 public:
  THintWindow();
  ~THintWindow();
  THintWindow(const THintWindow&) = delete;
  THintWindow& operator=(const THintWindow&) = delete;

  void SetLook(const THintLook& look);
  const THintLook& Look() const { return look_; }
  // The window's size for a text in the current look.
  QSize HintSize(const std::string& text) const;
  // Shows the text with the window's top-left corner at a screen point.
  void ActivateHint(QPoint topLeft, const std::string& text);
  void ReleaseHint();
  bool Showing() const;
  const std::string& Text() const { return text_; }
  QWidget* Widget() const;

  // How far the drop shadow lies down and to the right of the box.
  static constexpr int kShadowOffset = 3;

 private:
  friend class vcl::HintWidget;
  // The box that holds the text (the window less the shadow).
  QSize BoxSize(const std::string& text) const;
  void Paint(QWidget& widget) const;

  THintLook look_;
  std::string text_;
  QPointer<vcl::HintWidget> widget_;
};
