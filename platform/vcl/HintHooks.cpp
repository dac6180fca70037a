/*
 * Passes what controls report on to the hint manager; only an entering mouse can create the
 * manager, and the other reports are dropped while none exists.
 */
#include "platform/vcl/HintHooks.h"

#include <QApplication>

#include "platform/vcl/HintManager.h"

namespace vcl::hints {

void ControlEntered(TControl* control) {
  // Without a QApplication the cast gives null and no manager is made.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) HintManager::Instance().ControlEntered(control);
}

void ControlLeft(TControl* control) {
  if (HintManager* hints = HintManager::Existing()) hints->ControlLeft(control);
}

void ControlPressed(TControl* control) {
  if (HintManager* hints = HintManager::Existing()) hints->ControlPressed(control);
}

void ControlDestroyed(TControl* control) {
  if (HintManager* hints = HintManager::Existing()) hints->ControlDestroyed(control);
}

}  // namespace vcl::hints
