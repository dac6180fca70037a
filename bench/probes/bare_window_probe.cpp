// The yardstick of the start-up benchmark: a bare Qt program that shows one
// empty window.
#include <QApplication>
#include <QWidget>

#include "bench/probes/FirstPaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(441, 395);
  FirstPaintReporter reporter;
  window.installEventFilter(&reporter);
  window.show();
  return app.exec();
}
