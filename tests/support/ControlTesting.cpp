#include "tests/support/ControlTesting.h"

#include <QApplication>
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
  return control.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb PixelOf(TColor color) { return ToQColor(color).rgb(); }

}  // namespace fixtures
