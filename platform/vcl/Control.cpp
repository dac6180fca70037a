/*
 * Connects Qt widgets to the control tree. An event filter on each widget turns paint and mouse
 * events into virtual methods, whose base versions fire the On... handlers, and its return value
 * decides whether the widget sees the event too. Bounds are held in the control and pushed to the
 * widget; a parent's size change moves its children by anchors, then by alignment, and only then
 * reports its own resize. Fonts flow down from parent to child until a control gets one of its
 * own.
 */
#include "platform/vcl/Control.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/vcl/Form.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Guard.h"
#include "platform/vcl/HintHooks.h"

namespace vcl {

namespace {

TShiftState ShiftFrom(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  TShiftState s;
  if (mods & Qt::ShiftModifier) s << ssShift;
  if (mods & Qt::ControlModifier) s << ssCtrl;
  if (mods & Qt::AltModifier) s << ssAlt;
  if (buttons & Qt::LeftButton) s << ssLeft;
  if (buttons & Qt::RightButton) s << ssRight;
  if (buttons & Qt::MiddleButton) s << ssMiddle;
  return s;
}

// Returns false for other buttons, such as the side buttons of a mouse; these reach no handler.
bool ButtonFrom(Qt::MouseButton b, TMouseButton* out) {
  switch (b) {
    case Qt::LeftButton: *out = mbLeft; return true;
    case Qt::RightButton: *out = mbRight; return true;
    case Qt::MiddleButton: *out = mbMiddle; return true;
    default: return false;
  }
}

Qt::CursorShape ToQtCursor(TCursor c) {
  switch (c) {
    case crHandPoint: return Qt::PointingHandCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crCross: return Qt::CrossCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

// Turns the widget's Qt events into the control's handlers.
class ControlEventBridge : public QObject {
 public:
  explicit ControlEventBridge(TControl* control) : control_(control) {}

  // Returning true stops the event here; false lets the widget handle it as well.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != control_->Widget()) return false;
    // By the time ~TControl sets this state the derived parts of the control are gone, so its
    // handlers must not be called.
    if (control_->ComponentState().Contains(csDestroying)) return false;
    switch (event->type()) {
      case QEvent::Paint: {
        // The painter ends with this block, before the widget's own painting opens another one
        // when PaintWidget returns false; Qt allows one active painter per widget.
        QPainter painter(control_->Widget());
        return control_->PaintWidget(painter);
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return Press(static_cast<QMouseEvent*>(event), event->type() == QEvent::MouseButtonDblClick);
      case QEvent::MouseButtonRelease:
        return Release(static_cast<QMouseEvent*>(event));
      case QEvent::MouseMove:
        return Move(static_cast<QMouseEvent*>(event));
      case QEvent::Enter:
        control_->MouseEnter();
        return false;
      case QEvent::Leave:
        control_->MouseLeave();
        return false;
      default:
        return false;
    }
  }

 private:
  // A control that passes input on, such as a push button, lets its widget react after the
  // handlers have run; for the others the event ends here.
  bool Consumed() const { return !control_->PassInputToWidget(); }

  // A press on a form's own surface, or on a windowless control lying on it,
  // asks the form where it fell; HTCAPTION moves the window.
  bool AsksHitTest() const {
    if (dynamic_cast<TCustomForm*>(control_)) return true;
    return !control_->IsWindowed() && control_->Parent() && control_->Parent() == control_->ParentForm();
  }

  bool Press(QMouseEvent* e, bool doubleClick) {
    TMouseButton button;
    if (!ButtonFrom(e->button(), &button)) return Consumed();
    // A press on a disabled control is swallowed without reaching any handler.
    if (!control_->Widget()->isEnabled()) return true;
    vcl::hints::ControlPressed(control_);
    if (AsksHitTest()) {
      TCustomForm* form = control_->ParentForm();
      const QPoint g = e->globalPosition().toPoint();
      TMessage hit = HitTestMessage(g.x(), g.y());
      // form cannot be null here: the control is itself a form, or its non-null parent is one.
      vcl::Guarded([&] { form->Dispatch(hit); });
      // On a caption area no button reaches MouseDown, but only the left one starts moving the
      // window.
      if (hit.Result == HTCAPTION) {
        if (button == mbLeft) form->BeginWindowMove(g);
        return true;
      }
    }
    const QPoint p = e->position().toPoint();
    TShiftState shift = ShiftFrom(e->modifiers(), e->buttons() | e->button());
    if (doubleClick) shift << ssDouble;
    // The second press of a double click leaves this false, so its release fires no Click: a full
    // double click gives one Click, from the first release, and one DblClick.
    if (button == mbLeft) pressedLeft_ = !doubleClick;
    TControl* control = control_;
    vcl::Guarded([&] { control->MouseDown(button, shift, p.x(), p.y()); });
    if (doubleClick) vcl::Guarded([&] { control->DblClick(); });
    return Consumed();
  }

  bool Release(QMouseEvent* e) {
    TCustomForm* form = control_->ParentForm();
    // The release that ends a window move is not reported as MouseUp or Click.
    if (form && form->MovingWindow()) {
      form->EndWindowMove();
      return true;
    }
    TMouseButton button;
    if (!ButtonFrom(e->button(), &button)) return Consumed();
    if (!control_->Widget()->isEnabled()) return true;
    const QPoint p = e->position().toPoint();
    const TShiftState shift = ShiftFrom(e->modifiers(), e->buttons());
    const bool wasPressed = pressedLeft_ && button == mbLeft;
    if (button == mbLeft) pressedLeft_ = false;
    TControl* control = control_;
    // MouseUp may run a handler that destroys the control, and its widget with it. The pointer
    // then turns null, and the control is not touched again.
    QPointer<QWidget> alive = control->Widget();
    vcl::Guarded([&] { control->MouseUp(button, shift, p.x(), p.y()); });
    // Pressing, dragging off the control and letting go there cancels the click.
    if (alive && wasPressed && control->Widget()->rect().contains(p)) vcl::Guarded([&] { control->Click(); });
    return Consumed();
  }

  bool Move(QMouseEvent* e) {
    TCustomForm* form = control_->ParentForm();
    if (form && form->MovingWindow()) {
      form->ContinueWindowMove(e->globalPosition().toPoint());
      return true;
    }
    const QPoint p = e->position().toPoint();
    const TShiftState shift = ShiftFrom(e->modifiers(), e->buttons());
    TControl* control = control_;
    vcl::Guarded([&] { control->MouseMove(shift, p.x(), p.y()); });
    return Consumed();
  }

  TControl* control_;
  bool pressedLeft_ = false;
};

}  // namespace vcl

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner), widget_(widget), bridge_(std::make_unique<vcl::ControlEventBridge>(this)) {
  // Otherwise a mouse event that the widget ignores would travel on to the parent widget, whose
  // own filter would report it a second time.
  widget_->setAttribute(Qt::WA_NoMousePropagation, true);
  widget_->installEventFilter(bridge_.get());
  // Without tracking, Qt sends moves only while a button is held, and MouseMove would miss plain
  // hovering.
  widget_->setMouseTracking(true);
  font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
  AddState(csDestroying);
  vcl::hints::ControlDestroyed(this);
  // The filter goes before the widget does, so that events caused by deleting the widget do not
  // reach a half-destroyed control.
  if (widget_) widget_->removeEventFilter(bridge_.get());
  if (parent_) parent_->RemoveControl(this);
  parent_ = nullptr;
  delete widget_.data();
}

TCustomForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c) {
    if (auto* form = dynamic_cast<const TCustomForm*>(c)) return const_cast<TCustomForm*>(form);
    c = c->parent_;
  }
  return nullptr;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent_ == parent) return;
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (!widget_) return;
  if (parent_) {
    // The widget changes parent before InsertControl runs, because stacking order can be set only
    // among widgets with the same parent.
    widget_->setParent(parent_->Widget());
    parent_->InsertControl(this);
    if (parentFont_) CopyParentFont();
    ApplyWidgetGeometry();
    UpdateAnchorRules();
    // Qt hides a widget when its parent changes, so the visibility has to be applied again.
    widget_->setVisible(visible_);
    if (align_ != alNone) parent_->Realign();
  } else {
    widget_->setParent(nullptr);
  }
}

bool TControl::Showing() const { return widget_ && widget_->isVisible(); }

void TControl::ApplyWidgetGeometry() {
  if (!widget_) return;
  widget_->setGeometry(left_, top_, std::max(0, width_), std::max(0, height_));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (align_ != alNone && parent_) {
    // An aligned control keeps the size that its alignment gives it on the
    // other axis; the parent lays it out again.
    const int oldW = width_, oldH = height_;
    // The wanted bounds are stored first because Realign reads them for the order and the
    // thickness. A visible alTop control given 50 by 30 in an area 400 wide ends up 400 by 30.
    left_ = left; top_ = top; width_ = width; height_ = height;
    ApplyWidgetGeometry();
    parent_->Realign();
    if (width_ != oldW || height_ != oldH) BoundsChanged(oldW, oldH);
    return;
  }
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const int oldW = width_, oldH = height_;
  left_ = left; top_ = top; width_ = width; height_ = height;
  ApplyWidgetGeometry();
  // The new place becomes the reference for later parent resizes.
  UpdateAnchorRules();
  BoundsChanged(oldW, oldH);
}

// Used for layout. It leaves the anchor distances alone, so a control squeezed to width 0 by a
// narrow parent regains its width when the parent grows back.
void TControl::SetBoundsFromParent(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const int oldW = width_, oldH = height_;
  left_ = left; top_ = top; width_ = width; height_ = height;
  ApplyWidgetGeometry();
  BoundsChanged(oldW, oldH);
}

// Records bounds without writing them back to the widget, while still reporting a change of size.
void TControl::UpdateBoundsFromWindow(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const int oldW = width_, oldH = height_;
  left_ = left; top_ = top; width_ = width; height_ = height;
  BoundsChanged(oldW, oldH);
}

void TControl::BoundsChanged(int oldWidth, int oldHeight) {
  // A move without a change of size does not fire OnResize.
  if (oldWidth != width_ || oldHeight != height_) vcl::Guarded([this] { Resize(); });
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::UpdateAnchorRules() {
  if (!parent_) return;
  const int pw = parent_->ClientWidth(), ph = parent_->ClientHeight();
  rightGap_ = pw - (left_ + width_);
  bottomGap_ = ph - (top_ + height_);
  // The centre is kept as a fraction of the parent's size, for controls anchored to neither side;
  // an empty parent counts as the middle.
  centreX_ = pw > 0 ? (left_ + width_ / 2.0) / pw : 0.5;
  centreY_ = ph > 0 ? (top_ + height_ / 2.0) / ph : 0.5;
}

// Example: the parent grows from 400 to 500 and the control has left 300 and width 80, so its
// right gap is 20. With akRight alone it moves to left 400; with akLeft and akRight it stays and
// widens to 180; with neither, its centre at 0.85 goes to 425 and left becomes 385. With akLeft
// alone nothing changes. The vertical axis works the same way.
void TControl::ApplyAnchors(int pw, int ph) {
  int l = left_, t = top_, w = width_, h = height_;
  const bool aL = anchors_.Contains(akLeft), aR = anchors_.Contains(akRight);
  const bool aT = anchors_.Contains(akTop), aB = anchors_.Contains(akBottom);
  if (aL && aR) w = std::max(0, pw - rightGap_ - l);
  else if (aR) l = pw - rightGap_ - w;
  else if (!aL) l = static_cast<int>(std::lround(centreX_ * pw - w / 2.0));
  if (aT && aB) h = std::max(0, ph - bottomGap_ - t);
  else if (aB) t = ph - bottomGap_ - h;
  else if (!aT) t = static_cast<int>(std::lround(centreY_ * ph - h / 2.0));
  SetBoundsFromParent(l, t, w, h);
}

void TControl::SetAlign(TAlign align) {
  if (align_ == align) return;
  align_ = align;
  if (parent_) parent_->Realign();
}

void TControl::SetAnchors(TAnchors anchors) {
  anchors_ = anchors;
  UpdateAnchorRules();
}

void TControl::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  // Qt would show a widget without a parent as a window of its own, so the flag is only stored
  // until SetParent applies it.
  if (widget_ && parent_) widget_->setVisible(visible);
  if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
  Invalidate();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  TextChanged();
}

void TControl::TextChanged() {
  Perform(CM_TEXTCHANGED);
  Invalidate();
}

// Climbs to the nearest control that does not defer to its parent and uses that one's setting;
// when the whole chain defers, the answer is false.
bool TControl::EffectiveShowHint() const {
  const TControl* c = this;
  while (c) {
    if (!c->parentShowHint_) return c->showHint_;
    c = c->parent_;
  }
  return false;
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (widget_) widget_->setCursor(vcl::ToQtCursor(cursor));
}

void TControl::SetColor(TColor color) {
  if (color_ == color) return;
  color_ = color;
  Invalidate();
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  if (parentFont_) CopyParentFont();
}

void TControl::CopyParentFont() {
  if (!parent_) return;
  // Marks the change as coming from the parent; FontChanged would otherwise take it for a font of
  // the control's own and clear parentFont_.
  copyingParentFont_ = true;
  font_.Assign(parent_->Font());
  copyingParentFont_ = false;
}

void TControl::FontChanged() {
  if (!copyingParentFont_) parentFont_ = false;
  // Controls that the layer paints draw with the font itself; only the
  // widgets that draw their own text take it. (Setting a widget's font makes
  // Qt resolve it and tell every child widget, which adds up over a form.)
  if (widget_ && PassInputToWidget()) widget_->setFont(font_.ToQFont());
  Invalidate();
}

void TControl::Invalidate() {
  if (widget_) widget_->update();
}

void TControl::Repaint() {
  if (widget_) widget_->repaint();
}

void TControl::BringToFront() {
  if (widget_) widget_->raise();
}

void TControl::Dispatch(TMessage& message) { (void)message; }

// The message is handled before the call returns, without a queue, and the result is what Dispatch
// leaves in it.
LRESULT TControl::Perform(UINT msg, WPARAM wparam, LPARAM lparam) {
  TMessage m;
  m.Msg = msg;
  m.WParam = wparam;
  m.LParam = lparam;
  Dispatch(m);
  return m.Result;
}

TPoint TControl::ClientToScreen(TPoint p) const {
  if (!widget_) return p;
  const QPoint g = widget_->mapToGlobal(QPoint(p.x, p.y));
  return TPoint{g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  if (!widget_) return p;
  const QPoint l = widget_->mapFromGlobal(QPoint(p.x, p.y));
  return TPoint{l.x(), l.y()};
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseEnter() { vcl::hints::ControlEntered(this); }

void TControl::MouseLeave() { vcl::hints::ControlLeft(this); }

bool TControl::PaintWidget(QPainter& painter) {
  (void)painter;
  return false;
}

// ------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) {}

TWinControl::~TWinControl() {
  // The children are not deleted here, since their owners do that. Clearing parent_ keeps them
  // from calling RemoveControl on a parent that no longer exists.
  for (TControl* c : controls_) c->parent_ = nullptr;
  controls_.clear();
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  // Windowless controls lie below the windowed ones of the same parent.
  if (control->IsWindowed()) {
    control->Widget()->raise();
  } else {
    QWidget* firstWindowed = nullptr;
    for (TControl* c : controls_)
      if (c != control && c->IsWindowed() && c->Widget()) { firstWindowed = c->Widget(); break; }
    // Windowed controls are raised as they are inserted, so the first in the list is the lowest
    // unless BringToFront changed that. Going just under it puts the new control above the earlier
    // windowless ones.
    if (firstWindowed) control->Widget()->stackUnder(firstWindowed); else control->Widget()->raise();
  }
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TWinControl::BoundsChanged(int oldWidth, int oldHeight) {
  if (oldWidth != Width() || oldHeight != Height()) {
    // The loop runs on a copy because a resize handler may add or remove controls.
    for (TControl* c : std::vector<TControl*>(controls_))
      if (c->Align() == alNone) c->ApplyAnchors(ClientWidth(), ClientHeight());
    Realign();
  }
  // Called last, so OnResize finds the children already laid out.
  TControl::BoundsChanged(oldWidth, oldHeight);
}

void TWinControl::Realign() {
  // Moving a child can run its OnResize, and setting the bounds of an aligned control there leads
  // back here; the flag ignores such nested calls.
  if (aligning_) return;
  aligning_ = true;
  TRect r = AlignRect();
  auto take = [&](TAlign a) {
    std::vector<TControl*> list;
    for (TControl* c : controls_)
      if (c->Align() == a && c->Visible()) list.push_back(c);
    // Controls on one edge are ordered by how near they lie to it, so moving one past another
    // swaps them; the stable sort keeps insertion order for equal positions.
    std::stable_sort(list.begin(), list.end(), [a](TControl* x, TControl* y) {
      switch (a) {
        case alTop: return x->Top() < y->Top();
        case alBottom: return x->Top() + x->Height() > y->Top() + y->Height();
        case alLeft: return x->Left() < y->Left();
        case alRight: return x->Left() + x->Width() > y->Left() + y->Width();
        default: return false;
      }
    });
    return list;
  };
  // Each group takes its share from what is left of r, so the order of the groups matters: top and
  // bottom span the full width, left and right fit between them, and the client area gets the
  // rest. In 400 by 300, a top of 30, a bottom of 20 and a left of 100 leave the client 300 by 250
  // at 100, 30.
  for (TControl* c : take(alTop)) {
    c->SetBoundsFromParent(r.left, r.top, r.right - r.left, c->Height());
    r.top += c->Height();
  }
  for (TControl* c : take(alBottom)) {
    c->SetBoundsFromParent(r.left, r.bottom - c->Height(), r.right - r.left, c->Height());
    r.bottom -= c->Height();
  }
  for (TControl* c : take(alLeft)) {
    // Only this side applies MinWidth: a width of 40 with a minimum of 60 becomes 60, and the
    // control keeps it.
    c->SetBoundsFromParent(r.left, r.top, std::max(c->Width(), c->MinWidth()), std::max(0, r.bottom - r.top));
    r.left += c->Width();
  }
  for (TControl* c : take(alRight)) {
    c->SetBoundsFromParent(r.right - c->Width(), r.top, c->Width(), std::max(0, r.bottom - r.top));
    r.right -= c->Width();
  }
  // Several client controls all get the same rectangle and overlap.
  for (TControl* c : take(alClient))
    c->SetBoundsFromParent(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
  aligning_ = false;
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  // Each child that follows its parent copies the new font, and its own FontChanged can carry it
  // further down.
  for (TControl* c : controls_)
    if (c->ParentFont()) c->CopyParentFont();
}

// --------------------------------------------------------- TGraphicControl

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner, new QWidget) {}

bool TGraphicControl::PaintWidget(QPainter& painter) {
  canvas_.Attach(&painter);
  // The font is taken afresh for each paint, so one that Paint sets on the canvas does not last;
  // brush and pen keep their values.
  canvas_.Font.Assign(Font());
  Paint();
  // The painter lives only as long as the paint event, so the canvas must not hold on to it.
  canvas_.Attach(nullptr);
  return true;
}

// ---------------------------------------------------------- TCustomControl

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner, new QWidget) {}

bool TCustomControl::PaintWidget(QPainter& painter) {
  canvas_.Attach(&painter);
  canvas_.Font.Assign(Font());
  Paint();
  canvas_.Attach(nullptr);
  // True tells the filter that painting is done, and the plain widget does not paint over it.
  return true;
}

void TCustomControl::Paint() {
  // SetColor also makes the brush solid; a clear brush left from an earlier paint would otherwise
  // leave the background unfilled.
  canvas_.Brush.SetColor(Color());
  canvas_.FillRect(ClientRect());
}
