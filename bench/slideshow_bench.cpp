// A slide-show step of the full-screen viewer to the next 4000 x 3000 JPEG,
// on a 1920 x 1080 panel, measured side by side in one run with:
// - `djpeg -scale 1/2` of that file, as a process (BM_StepVsDjpeg); the step
//   here loads without any decode-ahead;
// - painting the panel with the picture already decoded (BM_PreparedStepVsPaint);
//   the step here takes the next file decoded ahead while the current one
//   stood for a slide interval.
//
// A step is the viewer's timer tick (the load, with no transition) and the
// panel's repaint. Counters: step_ms, djpeg_ms or paint_ms (means), ratio
// (step / the other), and taken_ahead (the share of steps that took a
// result decoded ahead).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/EntryPoint.h"
#include "app/FullWindow1.h"
#include "app/MainWindow1.h"
#include "bench/ChildProcess.h"
#include "bench/TestPhotos.h"
#include "platform/media/DecodeAhead.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/Menu.h"
#include "platform/vcl/Timer.h"
#include "platform/win/ProgramFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

constexpr int kPhotos = 4;
constexpr int kPanelWidth = 1920;
constexpr int kPanelHeight = 1080;

// The folder of the show: one photo made once, under kPhotos names, so that
// every step loads another file.
struct ShowFolder {
  QTemporaryDir dir;
  std::string first;
  ShowFolder() {
    first = dir.filePath("photo0.jpg").toStdString();
    bench::MakeGrainyPhoto(first, 4000, 3000);
    for (int i = 1; i < kPhotos; ++i)
      std::filesystem::copy_file(first, dir.filePath(QString("photo%1.jpg").arg(i)).toStdString());
  }
};

ShowFolder& Folder() {
  static ShowFolder* folder = new ShowFolder;
  return *folder;
}

// The program booted as its entry point does, the folder browsed, and the
// viewer shown with a panel of 1920 x 1080 below its menu bar, at the first
// photo, with the loop on and no transition.
void OpenViewer() {
  win::SetExecutablePathForTesting(ORVANTA_PROGRAM_DIR "/orvanta");
  Application = new TApplication;
  CreateApplicationWindows();
  MainForm1->FileListBox1->SetDirectory(Folder().dir.path().toStdString());
  MainForm1->EffectNext = cwmEffectNone;
  FullForm1->SetWindowState(wsNormal);
  FullForm1->SetBounds(0, 0, kPanelWidth, kPanelHeight + FullForm1->MainMenu1->BarHeight());
  FullForm1->FullImage1->SetFileName(QString::fromStdString(Folder().first));
  FullForm1->Show();
  QApplication::processEvents();
  MainForm1->FileIndex = 0;
}

// One tick of the show and the paint of what it shows.
double StepMs() {
  const auto start = Clock::now();
  FullForm1->Timer1Timer(FullForm1->Timer1);
  FullForm1->FullImage1->Widget()->repaint();
  return Ms(Clock::now() - start);
}

// Gives the workers time to finish what they hold, so that nothing runs
// beside the next measurement.
void LetWorkersRest() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

void BM_StepVsDjpeg(benchmark::State& state) {
  double stepTotal = 0, djpegTotal = 0;
  for (auto _ : state) {
    media::DropAhead();
    LetWorkersRest();
    stepTotal += StepMs();
    media::DropAhead();
    LetWorkersRest();
    const auto start = Clock::now();
    if (bench::RunToEnd({"/usr/bin/djpeg", "-scale", "1/2", Folder().first}) < 0) state.SkipWithError("djpeg failed");
    djpegTotal += Ms(Clock::now() - start);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["step_ms"] = stepTotal / n;
  state.counters["djpeg_ms"] = djpegTotal / n;
  state.counters["ratio"] = stepTotal / djpegTotal;
  state.SetLabel("4000x3000 JPEG on 1920x1080 vs djpeg -scale 1/2");
}
BENCHMARK(BM_StepVsDjpeg)->Iterations(12)->Unit(benchmark::kMillisecond);

void BM_PreparedStepVsPaint(benchmark::State& state) {
  StepMs();  // the first step queues the next file
  const int takenBefore = media::Counters().takenReady;
  double stepTotal = 0, paintTotal = 0;
  for (auto _ : state) {
    // The shortest slide interval: the current picture stands a second.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    stepTotal += StepMs();
    LetWorkersRest();
    const auto start = Clock::now();
    FullForm1->FullImage1->Widget()->repaint();
    paintTotal += Ms(Clock::now() - start);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["step_ms"] = stepTotal / n;
  state.counters["paint_ms"] = paintTotal / n;
  state.counters["ratio"] = stepTotal / paintTotal;
  state.counters["taken_ahead"] = (media::Counters().takenReady - takenBefore) / n;
  state.SetLabel("decoded ahead vs painting the decoded picture");
}
BENCHMARK(BM_PreparedStepVsPaint)->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  static int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  OpenViewer();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete Application;
  return 0;
}
