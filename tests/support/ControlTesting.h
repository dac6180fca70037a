// Helpers for the suites that drive real controls on real forms under the
// offscreen platform: the application object, a shown form, its pixels.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Form.h"
#include "platform/vcl/FormDescription.h"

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

// The box around every pixel for which `match` holds; empty when there is none.
QRect BoxOf(const QImage& image, const std::function<bool(QRgb)>& match);

// Whether a pixel is near the ink colour (antialiased text included).
bool IsInk(QRgb pixel, QRgb ink);
// The box around every pixel near the ink colour; empty when there is none.
QRect InkBox(const QImage& image, QRgb ink);

// A control of the form's, put on `parent` with its bounds.
template <class T>
T* Make(TForm& form, TWinControl* parent, int left, int top, int width, int height) {
  return vcl::Create<T>(&form, parent, "", left, top, width, height);
}

// Suites whose tests each put controls on a shown 400 x 300 form.
class ShownFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  TForm& Form() { return *form_; }

  std::unique_ptr<TForm> form_;
};

}  // namespace fixtures
