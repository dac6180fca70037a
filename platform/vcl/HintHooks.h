// What the controls tell the application's hint machinery: the mouse came
// over a control, left it, or pressed on it.
#pragma once

class TControl;

namespace vcl::hints {

void ControlEntered(TControl* control);
void ControlLeft(TControl* control);
void ControlPressed(TControl* control);
// A control is going away: forget it.
void ControlDestroyed(TControl* control);

}  // namespace vcl::hints
