// Panels: a windowed container filled with its colour, with an optional
// caption in its centre and an outer and an inner 3D bevel separated by a
// border. Aligned children share the area inside the bevels and the border.
#pragma once

#include "platform/vcl/Control.h"

enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
using enum TPanelBevel;

class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* owner);

  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel bevel);
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);

  // The client area less the bevels and the border.
  TRect AlignRect() const override;

 protected:
  void Paint() override;

 private:
  void FrameChanged();
  void DrawBevel(TRect& rect, TPanelBevel bevel);

  TPanelBevel bevelOuter_ = bvRaised;
  TPanelBevel bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
};
