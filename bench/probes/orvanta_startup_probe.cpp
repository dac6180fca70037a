// Orvanta's start-up as its entry point runs it, from the process start to
// the title window's first paint. The program's folder is the build's.
#include <QApplication>
#include <QWidget>

#include "app/EntryPoint.h"
#include "bench/probes/FirstPaint.h"
#include "platform/win/ProgramFolder.h"

namespace {

// Reports the first paint of the title window, whichever widget gets it first.
class TitlePaintReporter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->window()->windowTitle() == "Orvanta" && widget->window()->isVisible())
        return reporter_.eventFilter(watched, event);
    }
    return false;
  }

 private:
  FirstPaintReporter reporter_;
};

}  // namespace

int main(int argc, char** argv) {
  win::SetExecutablePathForTesting(ORVANTA_PROGRAM_DIR "/orvanta");
  // The application object is the program's own (WinMain creates it); the
  // reporter watches every widget of it.
  static int qtArgc = 1;
  QApplication app(qtArgc, argv);
  TitlePaintReporter reporter;
  app.installEventFilter(&reporter);
  return WinMain(argc, argv);
}
