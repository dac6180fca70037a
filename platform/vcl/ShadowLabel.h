// A label drawn over a shadow copy of its caption: the copy in ShadowColor,
// ShadowOffset pixels down and to the right, then the caption in the font's
// colour.
#pragma once

#include "platform/vcl/Label.h"

class TShadowLabel : public TLabel {
 public:
  explicit TShadowLabel(TComponent* owner);

  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor color);
  int ShadowOffset() const { return shadowOffset_; }
  void SetShadowOffset(int offset);

 protected:
  void Paint() override;
  QSize TextExtent() const override;

 private:
  TColor shadowColor_ = clBlack;
  int shadowOffset_ = 1;
};
