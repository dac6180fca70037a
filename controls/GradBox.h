// TGradBox: a windowless control that fills its rectangle with a colour
// gradient drawn as bands from a ramp of 256 colours, in one of four
// directions (or not at all), draws an optional outline and its caption
// (plain, with a shadow or with a 3-D extrusion), and at last calls OnPaint
// so that its owner can paint more on the same canvas.
#pragma once

#include <array>
#include <cstdint>

#include "platform/vcl/Control.h"

enum class TGradStyle : std::uint8_t { gsTopBottom, gsBottomTop, gsLeftRight, gsRightLeft, gsNone };
using enum TGradStyle;

enum class TFontStyle3D : std::uint8_t { fsLowShadow, fsRaiseShadow, fsLow3D, fsRaise3D };
using enum TFontStyle3D;

class TGradBox : public TGraphicControl {
 public:
  explicit TGradBox(TComponent* owner);

  int CaptionLeft() const { return captionLeft_; }
  void SetCaptionLeft(int value);
  int CaptionTop() const { return captionTop_; }
  void SetCaptionTop(int value);
  TColor TopColor() const { return topColor_; }
  void SetTopColor(TColor value);
  TColor LastColor() const { return lastColor_; }
  void SetLastColor(TColor value);
  TColor OutLineColor() const { return outLineColor_; }
  void SetOutLineColor(TColor value);
  bool DrawOutLine() const { return drawOutLine_; }
  void SetDrawOutLine(bool value);
  TGradStyle GradStyle() const { return gradStyle_; }
  void SetGradStyle(TGradStyle value);
  bool Font3D() const { return font3D_; }
  void SetFont3D(bool value);
  std::uint8_t FontDepth() const { return fontDepth_; }
  void SetFontDepth(std::uint8_t value);
  TFontStyle3D Style3D() const { return style3D_; }
  void SetStyle3D(TFontStyle3D value);
  TColor BackFont() const { return backFont_; }
  void SetBackFont(TColor value);

  // The colour ramp as the last paint (or SetColarray) left it.
  const std::array<TColor, 256>& Colarray() const { return colarray_; }

  // Splits a colour into its channels, resolving a system colour
  // (0x80000000 to 0x80000018) to its current value first.
  void GetRGB(TColor color, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) const;
  // Rebuilds the ramp from the start to the end colour of the style;
  // gsNone leaves it as it is.
  void SetColarray(TColor topColor, TColor lastColor, TGradStyle style);

  // How many times the box asked to be repainted (each is an Invalidate).
  int RepaintRequests() const { return repaintRequests_; }

  void Dispatch(TMessage& message) override;

 protected:
  void Paint() override;
  void DrawCaptionText(const TRect& rect);
  void CMTextChanged(TMessage& message);

 private:
  void RequestRepaint();

  // The state, in the order the control has always laid it out.
  int captionLeft_ = 0;
  int captionTop_ = 0;
  TColor backFont_ = 0;
  TColor topColor_ = 0;
  TColor lastColor_ = 0;
  TColor outLineColor_ = 0;
  bool font3D_ = false;
  bool drawOutLine_ = false;
  std::uint8_t fontDepth_ = 0;
  TFontStyle3D style3D_ = fsLowShadow;

 public:
  // Called at the end of every paint with the box as sender.
  TNotifyEvent OnPaint;

 private:
  TGradStyle gradStyle_ = gsTopBottom;
  std::array<TColor, 256> colarray_{};

  int repaintRequests_ = 0;
};
