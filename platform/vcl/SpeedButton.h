// The class library's speed button: a windowless button with a caption
// ('&' marks its accelerator, Alt plus that key clicks it), flat or framed,
// that can stay down as part of a group.
//
// Group rule: a click on a button whose GroupIndex is not 0 changes its down
// state before OnClick runs. An up button goes down and every other button of
// the same GroupIndex under the same parent goes up; a down button goes up
// only with AllowAllUp. SetDown from the program runs no handler; setting a
// button down raises the others of its group, and, as in the class library,
// a down button of a group without AllowAllUp refuses to go up.
#pragma once

#include <QPointer>

#include "platform/vcl/CaptionText.h"
#include "platform/vcl/Control.h"

class QShortcut;

class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;

  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index);
  bool Down() const { return down_; }
  void SetDown(bool down);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }

  // Whether the mouse is over the button (and the button enabled).
  bool MouseInControl() const { return mouseIn_ && Enabled(); }

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void SetEnabled(bool enabled) override;

 protected:
  void Paint() override;
  void TextChanged() override;
  // The mouse is held down on the button and is over it.
  bool Pressing() const { return pressing_ && pressInside_; }
  // Drawn sunk: pressed by the mouse or down.
  virtual bool Sunk() const { return Pressing() || down_; }
  // The caption centred in the box.
  static vcl::CaptionFormat CentredCaption();

 private:
  void RaiseOthersOfGroup();
  void UpdateAccelerator();
  void AcceleratorPressed();

  bool flat_ = false;
  int groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
  bool mouseIn_ = false;
  bool pressing_ = false;
  bool pressInside_ = false;
  // The press was the second of a double click: the layer sends no Click
  // for it, the button does (a quick second click is a click).
  bool pressedByDoubleClick_ = false;
  QPointer<QShortcut> accelerator_;
};
