// The application's hint machinery. The controls report the mouse coming
// over them, leaving them and pressing on them (HintHooks); when the mouse
// rests over a control that shows its hint for the application's HintPause,
// the hint window opens below and right of the cursor with the control's
// hint as it reads at that moment. It closes after HintHidePause, when the
// mouse leaves or presses. Moving straight on to another control with a
// hint while one shows waits only HintShortPause. The window takes the look
// of the current TAppHint, or the plain look when there is none.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <memory>
#include <set>

#include "platform/vcl/HintWindow.h"

class TControl;

namespace vcl {

class HintManager : public QObject {
 public:
  // The one machinery of the running Qt application, made on first use.
  static HintManager& Instance();
  // The machinery when it has been made; null before.
  static HintManager* Existing();
  ~HintManager() override;

  void ControlEntered(TControl* control);
  void ControlLeft(TControl* control);
  void ControlPressed(TControl* control);
  void ControlDestroyed(TControl* control);

  THintWindow& Window() { return *window_; }
  // The control whose hint shows or waits to show; null when none.
  TControl* HintControl() const { return control_; }
  // Closes the hint and forgets the control.
  void CancelHint();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HintManager();
  void ShowHint();
  void HideHint();

  std::unique_ptr<THintWindow> window_;
  TControl* control_ = nullptr;
  // The controls the mouse is in (entered and not yet left). The window
  // system repeats the enter events of the whole chain when a window above
  // comes or goes; those repeats are not new arrivals.
  std::set<TControl*> under_;
  // A hint has just closed because the mouse left its control: the next
  // control entered in the same turn of the event loop waits the short pause.
  bool justClosed_ = false;
  QTimer showTimer_;
  QTimer hideTimer_;
  QPoint cursor_;
};

}  // namespace vcl
