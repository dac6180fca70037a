/*
 * A left press finds the neighbour to resize and records the pointer, its width and its upper
 * limit. Each move works out the width afresh from those starting values, so clamping in one step
 * does not carry into the next. Between press and release dragged_ holds the drag state, and while
 * it is null moves change nothing.
 */
#include "platform/vcl/Splitter.h"

#include <algorithm>

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
  SetCursor(crHSplit);
}

TControl* TSplitter::ResizedControl() const {
  TWinControl* parent = Parent();
  if (!parent || (Align() != alLeft && Align() != alRight)) return nullptr;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c == this || !c->Visible() || c->Align() != Align()) continue;
    // The edges must meet exactly: a control at 0 with width 120 matches a splitter whose Left is
    // 120, not 121.
    if (Align() == alLeft && c->Left() + c->Width() == Left()) return c;
    if (Align() == alRight && c->Left() == Left() + Width()) return c;
  }
  return nullptr;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  dragged_ = ResizedControl();
  if (!dragged_) return;
  // Kept in the parent's coordinates, because the splitter itself shifts as the parent realigns
  // during the drag.
  dragStartX_ = Left() + x;
  dragStartWidth_ = dragged_->Width();
  // What the other controls aligned to the sides take stays theirs, and the
  // rest of the parent keeps at least MinSize.
  const TRect area = Parent()->AlignRect();
  maxWidth_ = area.right - area.left - minSize_;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* c = Parent()->Controls(i);
    // The splitter's own width comes off here too: an area of 400, MinSize 30 and a 3 pixel
    // splitter leave 367.
    if (c != dragged_ && c->Visible() && (c->Align() == alLeft || c->Align() == alRight)) maxWidth_ -= c->Width();
  }
}

int TSplitter::DraggedWidth(int parentX) const {
  const int delta = parentX - dragStartX_;
  const int wanted = Align() == alLeft ? dragStartWidth_ + delta : dragStartWidth_ - delta;
  const int least = std::max(minSize_, dragged_->MinWidth());
  // A control already wider than the limit has its starting width as the cap, and the minimum wins
  // when the two conflict.
  return std::max(least, std::min(wanted, std::max(maxWidth_, dragStartWidth_)));
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (!dragged_ || !shift.Contains(ssLeft)) return;
  const int width = DraggedWidth(Left() + x);
  if (width == dragged_->Width()) return;
  dragged_->SetWidth(width);
  if (OnMoved) OnMoved(this);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (button == mbLeft) dragged_ = nullptr;
}

void TSplitter::Paint() {
  Canvas().Brush.SetColor(Color());
  Canvas().FillRect(ClientRect());
}
