// Push buttons: a windowed control over a QPushButton. OnClick fires when
// the button is clicked with the mouse or pressed from the keyboard.
#pragma once

#include "platform/vcl/Control.h"

class QPushButton;

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);

  QPushButton* Button() const;
  bool PassInputToWidget() const override { return true; }
  // The button's clicked signal fires OnClick; the layer's own click
  // detection, which calls this, is not used.
  void Click() override {}

 protected:
  void TextChanged() override;
};
