// Loading a 4000 x 3000 baseline JPEG into media panels, side by side with
// libjpeg-turbo's own djpeg at the matching scale, and the memory that 16
// panels of 12-megapixel pictures add to the process.
//
// Counters: panel_ms and djpeg_ms are the mean times of one load (djpeg as
// a process, `djpeg -scale 1/N file > /dev/null`, as it is used from a
// shell); ratio is panel_ms / djpeg_ms. rss_growth_MB is the resident-set
// growth after 16 panels have loaded the picture.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/TestPhotos.h"
#include "platform/media/PanelView.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Pictures {
  QTemporaryDir dir;
  std::string jpeg, png;
};

// The 12-megapixel test pictures, made once.
Pictures& TestPictures() {
  static Pictures* pictures = [] {
    auto* p = new Pictures;
    p->jpeg = p->dir.filePath("photo_4000x3000.jpg").toStdString();
    p->png = p->dir.filePath("photo_4000x3000.png").toStdString();
    bench::MakeGrainyPhoto(p->jpeg, 4000, 3000);
    bench::MakeGrainyPhoto(p->png, 4000, 3000);
    return p;
  }();
  return *pictures;
}

// One panel load against one djpeg run, alternately, so that both see the
// same machine state.
void BM_PanelLoadVsDjpeg(benchmark::State& state) {
  const QSize panelSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::string scale = "1/" + std::to_string(state.range(2));
  const std::string& file = TestPictures().jpeg;
  media::PanelView panel;
  panel.resize(panelSize);
  panel.SetMode(media::ViewMode::Adjust);
  const QString path = QString::fromStdString(file);
  double panelTotal = 0, djpegTotal = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    panel.Load(path);
    panelTotal += Ms(Clock::now() - start);
    start = Clock::now();
    if (bench::RunToEnd({"/usr/bin/djpeg", "-scale", scale, file}) < 0) state.SkipWithError("djpeg failed");
    djpegTotal += Ms(Clock::now() - start);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["panel_ms"] = panelTotal / n;
  state.counters["djpeg_ms"] = djpegTotal / n;
  state.counters["ratio"] = panelTotal / djpegTotal;
  state.counters["held_px"] = panel.HeldPictureSize().width() * panel.HeldPictureSize().height();
  state.SetLabel(std::to_string(panelSize.width()) + "x" + std::to_string(panelSize.height()) + " vs djpeg -scale " + scale);
}
BENCHMARK(BM_PanelLoadVsDjpeg)->Args({162, 137, 8})->Args({1920, 1080, 2})->Iterations(20)->Unit(benchmark::kMillisecond);

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_SixteenPanelsMemory(benchmark::State& state) {
  const std::string& file = state.range(0) == 0 ? TestPictures().jpeg : TestPictures().png;
  for (auto _ : state) {
    std::vector<std::unique_ptr<media::PanelView>> panels;
    const QString warmUp = QStringLiteral(ORVANTA_SOURCE_DIR "/tests/fixtures/media/image_jpeg_baseline.jpg");
    const QString warmUpPng = QStringLiteral(ORVANTA_SOURCE_DIR "/tests/fixtures/media/image_png_alpha.png");
    for (int i = 0; i < 16; ++i) {
      panels.push_back(std::make_unique<media::PanelView>());
      panels.back()->resize(162, 137);
      panels.back()->Load(i % 2 ? warmUp : warmUpPng);  // the decoders' first use
    }
    malloc_trim(0);
    const long before = ResidentKb();
    for (auto& panel : panels) panel->Load(QString::fromStdString(file));
    const long after = ResidentKb();
    malloc_trim(0);
    const long trimmed = ResidentKb();
    state.counters["rss_growth_MB"] = (after - before) / 1024.0;
    state.counters["rss_growth_trimmed_MB"] = (trimmed - before) / 1024.0;
  }
  state.SetLabel(state.range(0) == 0 ? "16 panels 162x137, 4000x3000 JPEG" : "16 panels 162x137, 4000x3000 PNG");
}
BENCHMARK(BM_SixteenPanelsMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
