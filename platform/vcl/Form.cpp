#include "platform/vcl/Form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/vcl/Application.h"
#include "platform/vcl/FontConfigurationAhead.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Guard.h"
#include "platform/vcl/Menu.h"

namespace {

// The last form shown that is neither kept on top nor a tool window.
TCustomForm* lastShownForm = nullptr;

}  // namespace

namespace vcl {

// The top-level widget of a form: keeps the form's bounds in step with what
// the window system does and turns its close requests into Close.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TCustomForm* form) : QWidget(nullptr, Qt::Window), form_(form) {}
  void Detach() { form_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (form_) form_->WindowCloseRequested();
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (form_) form_->WindowGeometryChanged();
  }
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    if (form_) form_->WindowGeometryChanged();
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (form_ && e->type() == QEvent::WindowStateChange) form_->WindowStateChangedBySystem();
  }

 private:
  TCustomForm* form_;
};

}  // namespace vcl

namespace {

// A form measures and draws text from its making on.
vcl::FormWidget* NewFormWidget(TCustomForm* form) {
  vcl::WaitForFontConfiguration();
  return new vcl::FormWidget(form);
}

}  // namespace

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner, NewFormWidget(this)) {
  StoreVisible(false);
  SetColor(clBtnFace);
  ApplyWindowFlags();
}

TCustomForm::~TCustomForm() {
  if (lastShownForm == this) lastShownForm = nullptr;
  if (auto* w = dynamic_cast<vcl::FormWidget*>(Widget())) w->Detach();
  if (Application && Application->MainForm() == this) Application->ForgetMainForm();
  // The form's components go first, while the form is still whole.
  DestroyComponents();
}

void TCustomForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  switch (borderStyle_) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsToolWindow:
    case bsSizeToolWin: flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint; break;
    case bsDialog: flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint; break;
    default: break;
  }
  if (formStyle_ == fsStayOnTop) {
    // A window kept on top stands for the program's window shown last (see
    // TellWindowManagerItsPlace); only a tool window can stand for another.
    if ((flags & Qt::WindowType_Mask) == Qt::Window) flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
    flags |= Qt::WindowStaysOnTopHint;
  }
  const bool wasVisible = Widget()->isVisible();
  Widget()->setWindowFlags(flags);
  ApplySizeLimits();
  if (wasVisible) Widget()->show();
}

bool TCustomForm::FixedSize() const {
  return borderStyle_ == bsSingle || borderStyle_ == bsDialog || borderStyle_ == bsToolWindow;
}

// A form without a sizing frame tells the window manager its one size, so
// that the window offers neither resizing nor maximising.
void TCustomForm::ApplySizeLimits() {
  if (FixedSize()) {
    Widget()->setFixedSize(std::max(0, Width()), std::max(0, Height()));
  } else {
    Widget()->setMinimumSize(0, 0);
    Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
  // The limits move first, or the window would keep its old size.
  if (FixedSize()) Widget()->setFixedSize(std::max(0, width), std::max(0, height));
  TWinControl::SetBounds(left, top, width, height);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  if (borderStyle_ == style) return;
  borderStyle_ = style;
  ApplyWindowFlags();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
  if (formStyle_ == style) return;
  formStyle_ = style;
  ApplyWindowFlags();
}

void TCustomForm::SetMenu(TMainMenu* menu) {
  if (menu_ == menu) return;
  if (menu_) menu_->AttachTo(nullptr);
  menu_ = menu;
  if (menu_) menu_->AttachTo(Widget());
  Realign();
}

TRect TCustomForm::AlignRect() const {
  TRect r = ClientRect();
  if (menu_) r.top += menu_->BarHeight();
  return r;
}

void TCustomForm::SetBoundsToRect(const QRect& r) { SetBounds(r.x(), r.y(), r.width(), r.height()); }

void TCustomForm::SetWindowState(TWindowState state) {
  if (windowState_ == state) return;
  const TWindowState old = windowState_;
  windowState_ = state;
  QWidget* w = Widget();
  switch (state) {
    case wsMaximized: {
      if (old == wsNormal) normalBounds_ = QRect(Left(), Top(), Width(), Height());
      QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
      if (w->isVisible()) w->setWindowState(Qt::WindowMaximized);
      if (screen) SetBoundsToRect(screen->availableGeometry());
      break;
    }
    case wsNormal:
      if (w->isVisible()) w->setWindowState(Qt::WindowNoState);
      if (old == wsMaximized && normalBounds_.isValid()) SetBoundsToRect(normalBounds_);
      else vcl::Guarded([this] { Resize(); });
      break;
    case wsMinimized:
      if (old == wsNormal) normalBounds_ = QRect(Left(), Top(), Width(), Height());
      if (w->isVisible()) {
        w->setWindowState(Qt::WindowMinimized);
        iconified_ = true;
      }
      // The window's size does not change, but the form hears of the new state.
      vcl::Guarded([this] { Resize(); });
      break;
  }
}

// The user restored a minimised window (from the task bar, say): the form
// takes the state the window came back in, and hears of it as of a resize,
// once, whether or not the window came back in another size.
void TCustomForm::WindowStateChangedBySystem() {
  if (Widget()->isMinimized()) iconified_ = true;
  if (windowState_ != wsMinimized || Widget()->isMinimized() || !Widget()->isVisible()) return;
  windowState_ = Widget()->isMaximized() ? wsMaximized : wsNormal;
  const int width = Width(), height = Height();
  WindowGeometryChanged();
  // A new size has told the form already.
  if (Width() == width && Height() == height) vcl::Guarded([this] { Resize(); });
}

void TCustomForm::WindowGeometryChanged() {
  if (!Widget()->isVisible()) return;
  if (windowState_ == wsMinimized) return;
  const QRect g = Widget()->geometry();
  if (windowState_ == wsNormal && Widget()->isMaximized()) return;  // the platform is still catching up
  UpdateBoundsFromWindow(g.x(), g.y(), g.width(), g.height());
}

// A screen-centred form is centred at every showing, so that it comes back
// centred after the user moved it; the desktop- and main-form-centred forms
// are placed at their first showing only and then stay where the user puts them.
void TCustomForm::PlaceForShow() {
  const bool first = !shownOnce_;
  shownOnce_ = true;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area;
  if (position_ == poScreenCenter) area = screen->geometry();
  else if (!first) return;
  else if (position_ == poDesktopCenter) area = screen->virtualGeometry();
  else if (position_ == poMainFormCenter) area = screen->geometry();
  else return;
  SetBounds(area.x() + (area.width() - Width()) / 2, area.y() + (area.height() - Height()) / 2, Width(), Height());
}

void TCustomForm::SetVisible(bool visible) {
  if (visible) Show(); else Hide();
}

void TCustomForm::Show() {
  const bool wasVisible = Visible();
  if (!wasVisible) PlaceForShow();
  StoreVisible(true);
  if (!wasVisible && OnShow) OnShow(this);
  QWidget* w = Widget();
  if (!wasVisible && iconified_ && windowState_ != wsMinimized) ForgetIconicStart();
  if (!wasVisible) TellWindowManagerItsPlace();
  w->setGeometry(Left(), Top(), Width(), Height());
  if (windowState_ == wsMaximized) w->showMaximized();
  else if (windowState_ == wsMinimized) w->showMinimized();
  else w->show();
  if (formStyle_ == fsNormal && borderStyle_ != bsToolWindow) lastShownForm = this;
  w->raise();
  if (w->windowHandle()) w->windowHandle()->requestActivate();
}

// What the X window manager needs to hear before the window is mapped.
// A tool window is typed a tool bar, for which the managers that honour the
// window type (openbox) offer neither minimising nor maximising, so that
// only its close box stays. A window kept on top is made to stand for the
// program's window shown last: a manager lifts a focused window that covers
// the whole screen (a maximised borderless one) above every window kept on
// top, but not above the windows that stand for it.
void TCustomForm::TellWindowManagerItsPlace() {
  QWidget* w = Widget();
  if (borderStyle_ == bsToolWindow) {
    w->winId();  // the type reaches only a window that exists
    w->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
  }
  if (formStyle_ == fsStayOnTop) {
    w->winId();
    const bool parentShown = lastShownForm && lastShownForm != this && lastShownForm->Widget()->isVisible();
    w->windowHandle()->setTransientParent(parentShown ? lastShownForm->Widget()->windowHandle() : nullptr);
  }
}

// A window that was minimised once keeps asking the X window manager to map
// it minimised (its initial-state hint) even after the manager restored it,
// so that a later showing would bring it back as an icon. Any state change
// of the hidden window that is not a minimising sets that hint to normal
// again; the window's own state is put back at once.
void TCustomForm::ForgetIconicStart() {
  iconified_ = false;
  QWidget* w = Widget();
  const Qt::WindowStates kept = w->windowState() & ~Qt::WindowMinimized;
  w->setWindowState(kept ^ Qt::WindowFullScreen);
  w->setWindowState(kept);
}

void TCustomForm::Hide() {
  if (!Visible() && !Widget()->isVisible()) return;
  StoreVisible(false);
  Widget()->hide();
  if (OnHide) OnHide(this);
}

void TCustomForm::BringToFront() {
  Widget()->raise();
  if (Widget()->windowHandle()) Widget()->windowHandle()->requestActivate();
}

void TCustomForm::RunClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TCustomForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  TCloseAction action = caHide;
  RunClose(action);
  if (action == caNone) return;
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  if (action == caMinimize) SetWindowState(wsMinimized);
  else Hide();
}

void TCustomForm::WindowCloseRequested() {
  vcl::Guarded([this] { Close(); });
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || modal_) throw Exception("Cannot make a visible window modal");
  modal_ = true;
  modalResult_ = mrNone;
  Widget()->setWindowModality(Qt::ApplicationModal);
  try {
    Show();
    for (;;) {
      while (modalResult_ == mrNone && !(Application && Application->Terminated()))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
      if (Application && Application->Terminated()) break;
      TCloseAction action = caHide;
      RunClose(action);
      if (action != caNone) break;
      modalResult_ = mrNone;
    }
  } catch (...) {
    modal_ = false;
    Hide();
    Widget()->setWindowModality(Qt::NonModal);
    throw;
  }
  modal_ = false;
  Hide();
  Widget()->setWindowModality(Qt::NonModal);
  return modalResult_;
}

void TCustomForm::ReadFormDescription(const std::function<void()>& create) {
  BeginLoading();
  create();
  EndLoading();
}

void TCustomForm::DoCreate() {
  if (OnCreate) vcl::Guarded([this] { OnCreate(this); });
}

void TCustomForm::Dispatch(TMessage& message) {
  if (message.Msg == WM_NCHITTEST) {
    message.Result = HTCLIENT;
    return;
  }
  TWinControl::Dispatch(message);
}

bool TCustomForm::PaintWidget(QPainter& painter) {
  painter.fillRect(Widget()->rect(), ToQColor(Color()));
  return true;
}

void TCustomForm::BeginWindowMove(QPoint globalPress) {
  QWindow* window = Widget()->windowHandle();
  if (window && window->startSystemMove()) return;
  moving_ = true;
  moveStartGlobal_ = globalPress;
  moveStartPos_ = QPoint(Left(), Top());
}

void TCustomForm::ContinueWindowMove(QPoint global) {
  if (!moving_) return;
  const QPoint p = moveStartPos_ + (global - moveStartGlobal_);
  SetBounds(p.x(), p.y(), Width(), Height());
}
