// The browsing window's page fill in the real windows (booted as the tests
// boot them, the folder chosen in the folder tree, the 16-panel layout),
// side by side with libjpeg-turbo's djpeg in the same run, and the memory
// of many page turns. Prints ratios; never fails on a time.
//
// 1. Filling a 16-panel page (162 x 137 panels) of 4000 x 3000 photos with
//    grain (the page fill: the page's files handed over at once, then each
//    panel written and its kind read back), against `djpeg -scale 1/8` run
//    over the same 16 files one after another. Target: at least 5 times faster.
// 2. Turning to the next page (the next-page button) after the current one
//    has stood for a second, against one photo's `djpeg -scale 1/8`.
//    Target: within 2 times.
// 3. 1 000 page turns over a folder of pictures, movies and sounds: the
//    process's resident memory after the first ten turns against after the
//    last (both after malloc_trim). Target: within 10 MB.
#include <malloc.h>

#include <QCoreApplication>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/MainWindow1.h"
#include "bench/ChildProcess.h"
#include "platform/media/DecodeAhead.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "tests/support/BrowsingTest.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPanels = 16;
constexpr int kRounds = 5;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A photograph-like 4000 x 3000 picture: gradients under per-pixel grain,
// different for every seed.
void MakePhoto(const std::string& path, std::uint32_t seed) {
  QImage image(4000, 3000, QImage::Format_RGB32);
  std::uint32_t state = seed * 2654435761u + 1;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      const int grain = static_cast<int>(state & 63) - 32;
      const int r = (x * 255 / 4000 + static_cast<int>(seed * 40)) % 256;
      const int g = y * 255 / 3000;
      const int b = ((x + y) / 31 + static_cast<int>(seed * 17)) % 256;
      line[x] = qRgb(std::clamp(r + grain, 0, 255), std::clamp(g + grain, 0, 255), std::clamp(b + grain, 0, 255));
    }
  }
  if (!image.save(QString::fromStdString(path), "JPG", 90)) {
    std::fprintf(stderr, "could not write %s\n", path.c_str());
    std::exit(1);
  }
}

std::vector<std::string> MakePhotos(const fs::path& dir, int count) {
  std::vector<std::string> names(static_cast<std::size_t>(count));
  std::vector<std::thread> makers;
  for (int i = 0; i < count; ++i) {
    names[static_cast<std::size_t>(i)] = "photo" + std::to_string(100 + i) + ".jpg";
    makers.emplace_back([&, i] { MakePhoto((dir / names[static_cast<std::size_t>(i)]).string(), static_cast<std::uint32_t>(i)); });
  }
  for (std::thread& maker : makers) maker.join();
  return names;
}

// The program booted as the tests boot it, browsing in its real windows.
class Program : public testing_support::BrowsingTest {
 public:
  Program() { SetUp(); }
  ~Program() override { TearDown(); }
  void TestBody() override {}

  void Browse(const fs::path& folder) {
    if (!MainForm1) BootAndBrowse();
    ChooseFolder(folder.string());
    ChooseLayout(kSixteenPanels);
    if (MainForm1->FileCount == 0) {
      std::fprintf(stderr, "the browsing window lists no files in %s\n", folder.c_str());
      std::exit(1);
    }
  }

  void NextOrFirstPage() const {
    if (MainForm1->SSButton13->Enabled()) MainForm1->SSButton13Click(nullptr);
    else MainForm1->SSButton11Click(nullptr);
  }

  static constexpr int kSixteenPanels = 4;
};

// Until the decode-ahead holds nothing that is still decoding.
void WaitForAhead() {
  for (;;) {
    const media::AheadCounters now = media::Counters();
    if (now.readyEntries == now.heldEntries) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

void Stand(double seconds) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

double DjpegMs(const fs::path& dir, const std::vector<std::string>& names, std::size_t first, int count) {
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i) {
    const std::string file = (dir / names[(first + static_cast<std::size_t>(i)) % names.size()]).string();
    if (bench::RunToEnd({"djpeg", "-scale", "1/8", file}) < 0) {
      std::fprintf(stderr, "djpeg failed on %s\n", file.c_str());
      std::exit(1);
    }
  }
  return Ms(Clock::now() - start);
}

// The first page filled again, with nothing decoded ahead.
void PageFill(const fs::path& dir, const std::vector<std::string>& photos) {
  std::vector<double> fills, djpegs;
  for (int round = 0; round < kRounds; ++round) {
    WaitForAhead();
    DropPreparedFileNames();
    const auto start = Clock::now();
    MainForm1->Button4Click(nullptr);
    fills.push_back(Ms(Clock::now() - start));
    djpegs.push_back(DjpegMs(dir, photos, 0, kPanels));
  }
  const double fill = Median(fills), djpeg = Median(djpegs);
  std::printf("page fill, 16 photos 4000x3000 into 162x137: %.1f ms; djpeg -scale 1/8 x16: %.1f ms; "
              "%.2f times faster (target >= 5 on 8+ cores)\n",
              fill, djpeg, djpeg / fill);
}

void PageTurn(const Program& program, const fs::path& dir, const std::vector<std::string>& photos) {
  std::vector<double> turns, djpegs;
  for (int round = 0; round < kRounds; ++round) {
    MainForm1->SSButton11Click(nullptr);
    Stand(1.0);
    const auto start = Clock::now();
    program.NextOrFirstPage();
    turns.push_back(Ms(Clock::now() - start));
    djpegs.push_back(DjpegMs(dir, photos, kPanels, 1));
  }
  const double turn = Median(turns), djpeg = Median(djpegs);
  std::printf("next page after 1 s standing: %.1f ms; one photo's djpeg -scale 1/8: %.1f ms; "
              "%.2f times (target <= 2)\n",
              turn, djpeg, turn / djpeg);
}

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return -1.0;
}

// A folder of the fixtures' pictures, movies and sounds, copied to 64 files.
std::vector<std::string> MixedFolder(const fs::path& dir) {
  const fs::path fixtures = fs::path(ORVANTA_SOURCE_DIR) / "tests/fixtures/media";
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(fixtures)) sources.push_back(entry.path());
  std::sort(sources.begin(), sources.end());
  std::vector<std::string> names;
  for (int i = 0; names.size() < 64; ++i) {
    const fs::path& source = sources[static_cast<std::size_t>(i) % sources.size()];
    const std::string name = std::to_string(i) + "_" + source.filename().string();
    fs::copy_file(source, dir / name, fs::copy_options::overwrite_existing);
    names.push_back(name);
  }
  return names;
}

void PageTurnMemory(Program& program, const fs::path& dir) {
  const std::vector<std::string> names = MixedFolder(dir);
  program.Browse(dir);
  constexpr int kTurns = 1000;
  double afterTen = 0;
  const auto start = Clock::now();
  for (int turn = 1; turn <= kTurns; ++turn) {
    program.NextOrFirstPage();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (turn == 10) {
      malloc_trim(0);
      afterTen = ResidentMb();
    }
  }
  Stand(0.5);
  malloc_trim(0);
  const double afterAll = ResidentMb();
  std::printf("1000 page turns over %zu pictures, movies and sounds (%.0f s): VmRSS %.1f MB after 10 turns, "
              "%.1f MB after 1000; %+.1f MB (target within 10)\n",
              names.size(), std::chrono::duration<double>(Clock::now() - start).count(), afterTen, afterAll,
              afterAll - afterTen);
}

}  // namespace

int main() {
  Program program;
  QTemporaryDir temp;
  const fs::path photos = fs::path(temp.path().toStdString()) / "photos";
  const fs::path mixed = fs::path(temp.path().toStdString()) / "mixed";
  fs::create_directories(photos);
  fs::create_directories(mixed);
  std::printf("cores: %d\n", QThread::idealThreadCount());
  const std::vector<std::string> names = MakePhotos(photos, 2 * kPanels);

  program.Browse(photos);
  PageFill(photos, names);
  PageTurn(program, photos, names);
  PageTurnMemory(program, mixed);
  return 0;
}
