// A pen and a brush that belong to a control: every change is reported
// through OnChange, so that the control repaints. They are copied onto a
// canvas's pen and brush when the control paints.
#pragma once

#include <functional>

#include "platform/vcl/Canvas.h"

class TControlPen {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  int Width() const { return width_; }
  void SetWidth(int width);

  void ApplyTo(TPen& pen) const;
  std::function<void()> OnChange;

 private:
  void Changed();
  TColor color_ = clBlack;
  TPenStyle style_ = psSolid;
  int width_ = 1;
};

class TControlBrush {
 public:
  TColor Color() const { return color_; }
  // As the class library's brushes do, a colour makes a clear brush solid.
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);

  void ApplyTo(TBrush& brush) const;
  std::function<void()> OnChange;

 private:
  void Changed();
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};
