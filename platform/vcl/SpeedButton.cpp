/*
 * Follows a left press from MouseDown to MouseUp, holds the down state of grouped buttons and
 * paints the button from both. Dragging over the edge changes only the look; a release inside
 * toggles a grouped button through SetDown. Buttons of a group find each other through their
 * parent's control list, so a group doesn't reach beyond one parent. The caption's accelerator is
 * set again when the text changes.
 */
#include "platform/vcl/SpeedButton.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QWidget>

#include "platform/vcl/Frame3D.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Guard.h"

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  accelerator_ = new QShortcut(Widget());
  accelerator_->setContext(Qt::WindowShortcut);
  // Stays off until UpdateAccelerator finds a key in the caption.
  accelerator_->setEnabled(false);
  QObject::connect(accelerator_.data(), &QShortcut::activated, Widget(), [this] { AcceleratorPressed(); });
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetFlat(bool flat) {
  if (flat_ == flat) return;
  flat_ = flat;
  Invalidate();
}

void TSpeedButton::SetGroupIndex(int index) {
  if (groupIndex_ == index) return;
  groupIndex_ = index;
  // Index 0 means no group, and a button without a group can't stay down.
  if (groupIndex_ == 0) down_ = false;
  // A button that joins a group while down takes over from the one that was down there.
  if (down_) RaiseOthersOfGroup();
  Invalidate();
}

void TSpeedButton::SetDown(bool down) {
  if (groupIndex_ == 0) down = false;
  if (down == down_) return;
  // Without allowAllUp_ a down button refuses to rise on request, so clicking it again leaves it
  // down; it rises when another of its group goes down.
  if (down_ && !allowAllUp_) return;
  down_ = down;
  if (down_) RaiseOthersOfGroup();
  Invalidate();
}

void TSpeedButton::RaiseOthersOfGroup() {
  TWinControl* parent = Parent();
  if (!parent || groupIndex_ == 0) return;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* other = dynamic_cast<TSpeedButton*>(parent->Controls(i));
    if (!other || other == this || other->groupIndex_ != groupIndex_ || !other->down_) continue;
    // Written directly because SetDown would refuse to raise a down button when allowAllUp_ is
    // off.
    other->down_ = false;
    other->Invalidate();
  }
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft || !Enabled()) return;
  pressing_ = true;
  pressInside_ = true;
  pressedByDoubleClick_ = shift.Contains(ssDouble);
  Invalidate();
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (!pressing_) return;
  // The far edges are outside: on a button 23 wide, x = 22 is inside and x = 23 is not.
  const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
  if (inside == pressInside_) return;
  pressInside_ = inside;
  Invalidate();
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (button != mbLeft || !pressing_) return;
  pressing_ = false;
  const bool clicked = x >= 0 && y >= 0 && x < Width() && y < Height();
  Invalidate();
  if (!clicked) return;
  // Toggled before the Click below, so that its handler sees the new down state.
  if (groupIndex_ != 0) SetDown(!down_);
  if (pressedByDoubleClick_) {
    // Cleared first, with Click as the last step, since the handler may destroy the button.
    pressedByDoubleClick_ = false;
    Click();
  }
}

void TSpeedButton::MouseEnter() {
  TGraphicControl::MouseEnter();
  mouseIn_ = true;
  Invalidate();
}

void TSpeedButton::MouseLeave() {
  TGraphicControl::MouseLeave();
  mouseIn_ = false;
  Invalidate();
}

void TSpeedButton::SetEnabled(bool enabled) {
  // Drops a press in progress, so the release that follows neither toggles nor clicks.
  if (!enabled) pressing_ = false;
  TGraphicControl::SetEnabled(enabled);
}

void TSpeedButton::TextChanged() {
  TGraphicControl::TextChanged();
  UpdateAccelerator();
}

void TSpeedButton::UpdateAccelerator() {
  if (!accelerator_) return;
  const QChar key = vcl::AcceleratorOf(Caption());
  if (key.isNull()) {
    accelerator_->setKey(QKeySequence());
    accelerator_->setEnabled(false);
    return;
  }
  // An accelerator letter o gives Alt+O.
  accelerator_->setKey(QKeySequence(QStringLiteral("Alt+") + key.toUpper()));
  accelerator_->setEnabled(true);
}

void TSpeedButton::AcceleratorPressed() {
  // The shortcut listens to the whole window, so a disabled or hidden button has to turn it down
  // here.
  if (!Enabled() || !Showing()) return;
  vcl::Guarded([this] { Click(); });
}

vcl::CaptionFormat TSpeedButton::CentredCaption() {
  vcl::CaptionFormat format;
  format.alignment = taCenter;
  format.layout = tlCenter;
  return format;
}

namespace {

// A one-pixel bevel just inside `r`.
void Bevel(QPainter& p, const QRect& r, TColor topLeft, TColor bottomRight) {
  // QRect's right and bottom name the last pixel, while TRect's lie one past it: a width of 80
  // from 0 has right() 79 and needs 80.
  TRect ring = Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  vcl::Frame3D(p, ring, topLeft, bottomRight, 1);
}

}  // namespace

void TSpeedButton::Paint() {
  QPainter* p = Canvas().Painter();
  if (!p) return;
  QRect r(0, 0, Width(), Height());
  const bool sunk = Sunk();
  const TColor light = clBtnHighlight, shadow = clBtnShadow;
  // Only a button that isn't flat fills its face and gets two nested bevels. A flat one leaves its
  // background showing and has a single bevel, while sunk or under the mouse.
  if (!flat_) {
    p->fillRect(r, ToQColor(Color()));
    if (sunk) {
      Bevel(*p, r, cl3DDkShadow, light);
      Bevel(*p, r.adjusted(1, 1, -1, -1), shadow, clBtnFace);
    } else {
      Bevel(*p, r, light, cl3DDkShadow);
      Bevel(*p, r.adjusted(1, 1, -1, -1), clBtnFace, shadow);
    }
  } else if (sunk) {
    Bevel(*p, r, shadow, light);
  } else if (MouseInControl()) {
    Bevel(*p, r, light, shadow);
  }
  QRect box = r.adjusted(1, 1, -1, -1);
  if (sunk) box.translate(1, 1);
  const QColor text = Enabled() ? ToQColor(Font().Color()) : ToQColor(clGrayText);
  vcl::DrawCaption(*p, box, Caption(), Font().ToQFont(), text, CentredCaption());
}
