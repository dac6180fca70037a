// A slide-show step of the full-screen viewer to the next 4000 x 3000 JPEG,
// on a 1920 x 1080 panel, measured side by side in one run with:
// - `djpeg -scale 1/2` of that file, as a process (BM_StepVsDjpeg); the step
//   here loads without any decode-ahead;
// - painting the panel with the picture already decoded (BM_PreparedStepVsPaint);
//   the step here takes the next file decoded ahead while the current one
//   stood for a slide interval.
//
// A step is the viewer's timer tick (the load, with no transition) and the
// panel's repaint; then the event loop runs, which hands the next file to
// the decode-ahead. Counters: step_ms, djpeg_ms or paint_ms (medians, which
// a busy machine disturbs less than means), ratio (step / the other), and
// taken_ahead (the share of steps that took a result decoded ahead).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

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

// One tick of the show and the paint of what it shows, timed; then the
// events that follow it.
double StepMs() {
  const auto start = Clock::now();
  FullForm1->Timer1Timer(FullForm1->Timer1);
  FullForm1->FullImage1->Widget()->repaint();
  const double ms = Ms(Clock::now() - start);
  QApplication::processEvents();
  return ms;
}

// Gives the workers time to finish what they hold, so that nothing runs
// beside the next measurement.
void LetWorkersRest() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

void BM_StepVsDjpeg(benchmark::State& state) {
  std::vector<double> steps, djpegs;
  for (auto _ : state) {
    media::DropAhead();
    LetWorkersRest();
    steps.push_back(StepMs());
    media::DropAhead();
    LetWorkersRest();
    const auto start = Clock::now();
    if (bench::RunToEnd({"/usr/bin/djpeg", "-scale", "1/2", Folder().first}) < 0) state.SkipWithError("djpeg failed");
    djpegs.push_back(Ms(Clock::now() - start));
  }
  state.counters["step_ms"] = Median(steps);
  state.counters["djpeg_ms"] = Median(djpegs);
  state.counters["ratio"] = Median(steps) / Median(djpegs);
  state.SetLabel("4000x3000 JPEG on 1920x1080 vs djpeg -scale 1/2");
}
BENCHMARK(BM_StepVsDjpeg)->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_PreparedStepVsPaint(benchmark::State& state) {
  StepMs();  // the first step queues the next file
  const int takenBefore = media::Counters().takenReady;
  std::vector<double> steps, paints;
  for (auto _ : state) {
    // The shortest slide interval: the current picture stands a second.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    steps.push_back(StepMs());
    LetWorkersRest();
    const auto start = Clock::now();
    FullForm1->FullImage1->Widget()->repaint();
    paints.push_back(Ms(Clock::now() - start));
  }
  state.counters["step_ms"] = Median(steps);
  state.counters["paint_ms"] = Median(paints);
  state.counters["ratio"] = Median(steps) / Median(paints);
  state.counters["taken_ahead"] =
      (media::Counters().takenReady - takenBefore) / static_cast<double>(state.iterations());
  state.SetLabel("decoded ahead vs painting the decoded picture");
}
BENCHMARK(BM_PreparedStepVsPaint)->Iterations(15)->Unit(benchmark::kMillisecond);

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
