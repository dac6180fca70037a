// Splitters: a windowless bar aligned to the left or right edge beside
// another control aligned the same way. Dragging it with the left button
// resizes that control, never below its MinWidth nor below MinSize, and
// never so far that less than MinSize remains for the rest of the parent;
// the parent aligns its children again at each step.
#pragma once

#include <algorithm>

#include "platform/vcl/Control.h"

class TSplitter : public TGraphicControl {
 public:
  explicit TSplitter(TComponent* owner);

  int MinSize() const { return minSize_; }
  void SetMinSize(int size) { minSize_ = std::max(1, size); }

  // The control the splitter resizes: the visible one aligned the same way
  // that touches it on the side it was aligned from; null when none.
  TControl* ResizedControl() const;

  // Fired after each drag step that changed the resized control's width.
  TNotifyEvent OnMoved;

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  void Paint() override;

 private:
  // The width the drag to `parentX` (in the parent's coordinates) gives the control.
  int DraggedWidth(int parentX) const;

  int minSize_ = 30;
  TControl* dragged_ = nullptr;
  int dragStartX_ = 0;
  int dragStartWidth_ = 0;
  int maxWidth_ = 0;
};
