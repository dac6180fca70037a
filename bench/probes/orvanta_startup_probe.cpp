// Orvanta's start-up as its entry point runs it, from the process start to
// the title window's first paint. The program's folder is the build's.
#include <QCoreApplication>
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

// The application object is the program's own, made by WinMain in the order
// the program makes it; the reporter starts watching every widget as soon as
// that object exists.
void WatchTheProgramsApplication() {
  static TitlePaintReporter reporter;
  QCoreApplication::instance()->installEventFilter(&reporter);
}

}  // namespace

int main(int argc, char** argv) {
  win::SetExecutablePathForTesting(ORVANTA_PROGRAM_DIR "/orvanta");
  qAddPreRoutine(WatchTheProgramsApplication);
  return WinMain(argc, argv);
}
