// Orvanta's start-up as the entry point runs it, from the process start to
// the title window's first paint. The program's folder is the build's.
#include "app/EntryPoint.h"
#include "app/TitleWindow1.h"
#include "bench/probes/FirstPaint.h"
#include "platform/vcl/Application.h"
#include "platform/win/ProgramFolder.h"

int main() {
  win::SetExecutablePathForTesting(ORVANTA_PROGRAM_DIR "/orvanta");
  CreateApplicationWindows();
  FirstPaintReporter reporter;
  TitleForm1->Widget()->installEventFilter(&reporter);
  Application->Run();
  return 0;
}
