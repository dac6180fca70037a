/*
 * Puts real forms on screen and reads their pixels back. ShownForm starts the application through
 * EnsureApplication, and Grab turns what a control shows into an image that BoxOf and InkBox
 * search. Errors from event handlers gather in one list for the whole process, so ShownFormTest
 * empties it once its form is up.
 */
#include "tests/support/ControlTesting.h"

#include <QApplication>
#include <cstdlib>
#include <QTest>
#include <QWidget>

#include "platform/vcl/Application.h"
#include "platform/vcl/Graphics.h"
#include "tests/support/ProgramBoot.h"

namespace fixtures {

std::vector<std::string>& ReportedErrors() {
  static std::vector<std::string> errors;
  return errors;
}

void EnsureApplication() {
  testing_support::EnsureQtApplication();
  if (Application) return;
  Application = new TApplication;
  Application->Initialize();
  Application->OnException = [](TObject*, const Exception& e) { ReportedErrors().push_back(e.Message()); };
}

std::unique_ptr<TForm> ShownForm(int width, int height, TColor color) {
  EnsureApplication();
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBorderStyle(bsNone);
  form->SetColor(color);
  form->SetBounds(20, 20, width, height);
  form->Show();
  if (!QTest::qWaitForWindowExposed(form->Widget())) return nullptr;
  return form;
}

QImage Grab(const TControl& control) {
  QApplication::processEvents();
  // RGB32 pixels read back with alpha 0xFF, as PixelOf gives them, so the two compare equal.
  return control.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb PixelOf(TColor color) { return ToQColor(color).rgb(); }

QRect BoxOf(const QImage& image, const std::function<bool(QRgb)>& match) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (match(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
  // Matches at (2,3) and (5,4) give a box at (2,3), 4 wide and 2 high.
  return box;
}

bool IsInk(QRgb p, QRgb ink) {
  return std::abs(qRed(p) - qRed(ink)) < 60 && std::abs(qGreen(p) - qGreen(ink)) < 60 &&
         std::abs(qBlue(p) - qBlue(ink)) < 60;
}

QRect InkBox(const QImage& image, QRgb ink) {
  return BoxOf(image, [ink](QRgb p) { return IsInk(p, ink); });
}

void ShownFormTest::SetUp() {
  form_ = ShownForm(400, 300);
  ASSERT_TRUE(form_);
  ReportedErrors().clear();
}

}  // namespace fixtures
