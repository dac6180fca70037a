// The canvas a control paints on: a pen, a brush and a font over the Qt
// painter of the surface being painted. Its handle is the device context
// that the Windows text call draws on.
#pragma once

#include <QImage>
#include <string>

#include "platform/vcl/Font.h"
#include "platform/vcl/Types.h"
#include "platform/win/DeviceContext.h"

class QPainter;

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  // The class library makes the brush solid again whenever its colour is set.
  void SetColor(TColor color) { Color = color; Style = bsSolid; }
};

struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
  int Width = 1;
};

class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // The layer attaches the painter of the paint in progress (null outside a paint).
  void Attach(QPainter* painter);
  QPainter* Painter() const { return painter_; }

  TBrush Brush;
  TPen Pen;
  TFont Font;

  // Fills left..right-1, top..bottom-1 with the brush (nothing with a clear brush).
  void FillRect(const TRect& rect);
  // Outline with the pen on the outermost pixels, inside filled with the brush.
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  void RoundRect(int left, int top, int right, int bottom, int rx, int ry);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  void Draw(int x, int y, const QImage& image);
  void StretchDraw(const TRect& rect, const QImage& image);

  // The device context, filled from the font and the brush at each call.
  HDC Handle();

 private:
  void ApplyPen();
  QPainter* painter_ = nullptr;
  win::DeviceContext dc_;
  int penX_ = 0;
  int penY_ = 0;
};
