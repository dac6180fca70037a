// The styled speed button: a gradient face with a one-pixel bevel, a caption
// drawn over a highlight copy and a shadow copy, a bolder font while the
// mouse is over it, and the speed button's group and toggle behaviour.
#pragma once

#include "platform/vcl/SpeedButton.h"

enum class TFrameType { ftNormalFrame, ftEnclosedFrame };
using enum TFrameType;

// The colours of one state of the face.
struct TShineColors {
  TColor Color = clSilver;      // face, at the start of the gradient
  TColor GradColor = clGray;    // face, at the end of the gradient
  bool Gradation = true;        // off: the face is Color alone
  bool GradVertical = false;    // top to bottom; otherwise left to right
  TColor Highlight = clWhite;   // bevel
  TColor Shadow = clGray;       // bevel
};

class TShineSpeedButton : public TSpeedButton {
 public:
  explicit TShineSpeedButton(TComponent* owner);

  // The face at rest, and while pressed or down.
  const TShineColors& Colors() const { return colors_; }
  void SetColors(const TShineColors& colors);
  const TShineColors& PressedColors() const { return pressedColors_; }
  void SetPressedColors(const TShineColors& colors);
  // The font while the mouse is over the button.
  TFont& ActiveFont() { return activeFont_; }
  const TFont& ActiveFont() const { return activeFont_; }
  // The colours of the caption's copies one pixel up-left and down-right;
  // clNone draws no copy.
  TColor FontHighlight() const { return fontHighlight_; }
  void SetFontHighlight(TColor color);
  TColor FontShadow() const { return fontShadow_; }
  void SetFontShadow(TColor color);
  // ftEnclosedFrame draws a dark one-pixel frame around the face.
  TFrameType FrameType() const { return frameType_; }
  void SetFrameType(TFrameType type);
  // While OnClick runs the button is drawn pressed.
  bool ClickDownHook() const { return clickDownHook_; }
  void SetClickDownHook(bool hook) { clickDownHook_ = hook; }

  void Click() override;

 protected:
  void Paint() override;
  bool Sunk() const override { return TSpeedButton::Sunk() || clickDown_; }

 private:
  void PaintFace(QPainter& p, QRect& r, const TShineColors& colors, bool sunk) const;
  void PaintCaption(QPainter& p, const QRect& box, const TShineColors& colors);

  TShineColors colors_;
  TShineColors pressedColors_;
  TFont activeFont_;
  TColor fontHighlight_ = clNone;
  TColor fontShadow_ = clNone;
  TFrameType frameType_ = ftNormalFrame;
  bool clickDownHook_ = false;
  bool clickDown_ = false;
};
