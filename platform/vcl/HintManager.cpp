/*
 * Times the opening and closing of the hint window from the controls' reports and a cursor
 * position gathered by an application-wide event filter. An entry starts the show timer, whose end
 * opens the window and may start the hide timer; leaving or destroying the current control, or a
 * press, cancels both. Controls are held as bare pointers, so each must be reported destroyed
 * before it goes.
 */
#include "platform/vcl/HintManager.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

#include "platform/vcl/AppHint.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Control.h"

namespace vcl {

namespace {

// Where the hint window opens relative to the cursor's hot spot: below the
// arrow and a little to its right.
const QPoint kCursorOffset(4, 20);

QPointer<HintManager>& TheInstance() {
  // The manager is a child of the Qt application object and is deleted with it; the QPointer then
  // turns null instead of dangling.
  static QPointer<HintManager> instance;
  return instance;
}

}  // namespace

HintManager& HintManager::Instance() {
  if (!TheInstance()) TheInstance() = new HintManager;
  return *TheInstance();
}

HintManager* HintManager::Existing() { return TheInstance().data(); }

HintManager::HintManager() : QObject(QCoreApplication::instance()), window_(std::make_unique<THintWindow>()) {
  showTimer_.setSingleShot(true);
  hideTimer_.setSingleShot(true);
  connect(&showTimer_, &QTimer::timeout, this, [this] { ShowHint(); });
  connect(&hideTimer_, &QTimer::timeout, this, [this] { HideHint(); });
  cursor_ = QCursor::pos();
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

HintManager::~HintManager() = default;

// Only notes the cursor position, for ShowHint to place the window by; the base class lets the
// event go on to its receiver.
bool HintManager::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
      cursor_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      break;
    case QEvent::Enter:
      if (auto* enter = dynamic_cast<QEnterEvent*>(event)) cursor_ = enter->globalPosition().toPoint();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void HintManager::ControlEntered(TControl* control) {
  if (!under_.insert(control).second) return;
  // Read before CancelHint, which closes the window. It can still be showing when the mouse enters
  // a second control without having left the first.
  const bool quick = justClosed_ || window_->Showing();
  justClosed_ = false;
  CancelHint();
  if (!Application || !Application->ShowHint || !control->EffectiveShowHint()) return;
  control_ = control;
  showTimer_.start(std::max(0, quick ? Application->HintShortPause : Application->HintPause));
}

void HintManager::ControlLeft(TControl* control) {
  under_.erase(control);
  if (control != control_) return;
  const bool wasShowing = window_->Showing();
  CancelHint();
  if (!wasShowing) return;
  justClosed_ = true;
  // The zero timer fires when control is back in the event loop, so an entry that directly follows
  // this leave still finds the flag set.
  QTimer::singleShot(0, this, [this] { justClosed_ = false; });
}

void HintManager::ControlPressed(TControl* control) {
  (void)control;
  justClosed_ = false;
  CancelHint();
}

void HintManager::ControlDestroyed(TControl* control) {
  under_.erase(control);
  if (control == control_) CancelHint();
}

void HintManager::CancelHint() {
  showTimer_.stop();
  HideHint();
  control_ = nullptr;
}

// Keeps control_, but nothing restarts the show timer: a hint that timed out stays closed until
// the mouse arrives anew.
void HintManager::HideHint() {
  hideTimer_.stop();
  window_->ReleaseHint();
}

void HintManager::ShowHint() {
  if (!control_ || !control_->Showing()) return;
  // The program may have changed the hint since the mouse came.
  const std::string text = control_->Hint();
  if (text.empty()) return;
  const TAppHint* style = TAppHint::Current();
  window_->SetLook(style ? style->Look() : THintLook());
  window_->ActivateHint(cursor_ + kCursorOffset, text);
  if (Application && Application->HintHidePause > 0) hideTimer_.start(Application->HintHidePause);
}

}  // namespace vcl
