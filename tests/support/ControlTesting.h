// Helpers for the suites that drive real controls on real forms under the
// offscreen platform: the application object, a shown form, its pixels.
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Form.h"

namespace fixtures {

// Creates the application object (and Qt's) once per test program. Errors
// that escape event handlers are recorded in ReportedErrors() instead of
// being shown in a message box.
void EnsureApplication();
std::vector<std::string>& ReportedErrors();

// A form of that client size, shown and exposed, with its colour set.
std::unique_ptr<TForm> ShownForm(int width, int height, TColor color = clBlack);

// What the control's widget and its children show now, in the widget's
// own coordinates.
QImage Grab(const TControl& control);

// The colour of a TColor as the pixels of a grabbed image hold it.
QRgb PixelOf(TColor color);

}  // namespace fixtures
