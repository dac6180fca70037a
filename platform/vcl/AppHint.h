// The application's hint style: the look every hint window takes while the
// component lives (the last one created wins), and the hint timings, which
// it hands to the application object when it is created and whenever one
// of them changes.
#pragma once

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/HintWindow.h"

class TAppHint : public TComponent {
 public:
  explicit TAppHint(TComponent* owner);
  ~TAppHint() override;

  THintStyle HintStyle() const { return hintStyle_; }
  void SetHintStyle(THintStyle style) { hintStyle_ = style; }
  // Milliseconds; each setter applies the value to the application at once.
  int HintPause() const { return hintPause_; }
  void SetHintPause(int ms);
  int HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int ms);
  int HintShortPause() const { return hintShortPause_; }
  void SetHintShortPause(int ms);
  // The colour around the rounded corners and the shadow; clNone: transparent.
  TColor BGColor() const { return bgColor_; }
  void SetBGColor(TColor color) { bgColor_ = color; }
  bool ShadowVisible() const { return shadowVisible_; }
  void SetShadowVisible(bool visible) { shadowVisible_ = visible; }
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor color) { shadowColor_ = color; }

  // The fill, the outline and the text of the hint, read each time a hint shows.
  TBrush Brush;
  TPen Pen;
  TFont Font;

  THintLook Look() const;
  // The style in force: the last created that still lives; null when none.
  static const TAppHint* Current();

 private:
  void ApplyTimings() const;

  THintStyle hintStyle_ = hsRectangle;
  int hintPause_ = 500;
  int hintHidePause_ = 2500;
  int hintShortPause_ = 50;
  TColor bgColor_ = clNone;
  bool shadowVisible_ = false;
  TColor shadowColor_ = clGray;
};
