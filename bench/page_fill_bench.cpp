// A page of media panels filled as the browsing window fills it, side by
// side with libjpeg-turbo's djpeg in the same run, and the memory of many
// page turns. Prints ratios; never fails on a time.
//
// 1. Filling a 16-panel page (162 x 137, fitted) of 4000 x 3000 photos:
//    the page's files handed over at once, then FileName written and
//    MediaType read panel by panel; against `djpeg -scale 1/8` run over the
//    same 16 files one after another. Target: at least 5 times faster.
// 2. Turning to the next page after the current one has stood for a second
//    (the next page decoded ahead meanwhile), against one photo's
//    `djpeg -scale 1/8`. Target: within 2 times.
// 3. 1 000 page turns over a folder of pictures, movies and sounds: the
//    process's resident memory after the first ten turns against after the
//    last. Target: within 10 MB.
#include <malloc.h>

#include <QApplication>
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

#include "bench/ChildProcess.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/Exception.h"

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

struct Page {
  std::vector<std::unique_ptr<TGKitMultimediaPlay>> panels;

  Page() {
    for (int i = 0; i < kPanels; ++i) {
      auto panel = std::make_unique<TGKitMultimediaPlay>(nullptr);
      panel->SetEffect(cwmEffectNone);
      panel->SetViewStyle(cwmViewAdjust);
      panel->Widget()->resize(162, 137);
      panels.push_back(std::move(panel));
    }
  }

  std::vector<std::pair<TGKitMultimediaPlay*, QString>> Loads(const std::vector<std::string>& names, std::size_t first) const {
    std::vector<std::pair<TGKitMultimediaPlay*, QString>> loads;
    for (std::size_t i = 0; i < panels.size(); ++i)
      loads.emplace_back(panels[i].get(), QString::fromStdString(names[(first + i) % names.size()]));
    return loads;
  }

  // As the page fill does: the page handed over at once, then each panel
  // written and its kind read back; a failed write leaves its panel empty.
  int Fill(const std::vector<std::string>& names, std::size_t first) const {
    const auto loads = Loads(names, first);
    PrepareFileNames(loads);
    int kinds = 0;
    for (const auto& [panel, name] : loads) {
      try {
        panel->SetFileName(name);
      } catch (const Exception&) {
        panel->SetFileName(QString());
      }
      kinds += panel->MediaType();
    }
    return kinds;
  }

  void Clear() const {
    for (const auto& panel : panels) panel->SetFileName(QString());
  }
};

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

void PageFill(const Page& page, const fs::path& dir, const std::vector<std::string>& photos) {
  std::vector<double> fills, djpegs;
  for (int round = 0; round < kRounds; ++round) {
    page.Clear();
    DropPreparedFileNames();
    const auto start = Clock::now();
    page.Fill(photos, 0);
    fills.push_back(Ms(Clock::now() - start));
    djpegs.push_back(DjpegMs(dir, photos, 0, kPanels));
  }
  // One photo written alone, with nothing decoded ahead: the cost of one load.
  std::vector<double> singles;
  for (int round = 0; round < kRounds; ++round) {
    page.Clear();
    DropPreparedFileNames();
    const auto start = Clock::now();
    page.panels[0]->SetFileName(QString::fromStdString(photos[0]));
    singles.push_back(Ms(Clock::now() - start));
  }
  std::printf("one photo written alone: %.1f ms\n", Median(singles));
  const double fill = Median(fills), djpeg = Median(djpegs);
  std::printf("page fill, 16 photos 4000x3000 into 162x137: %.1f ms; djpeg -scale 1/8 x16: %.1f ms; "
              "%.2f times faster (target >= 5 on 8+ cores)\n",
              fill, djpeg, djpeg / fill);
}

void PageTurn(const Page& page, const fs::path& dir, const std::vector<std::string>& photos) {
  std::vector<double> turns, djpegs;
  for (int round = 0; round < kRounds; ++round) {
    page.Clear();
    DropPreparedFileNames();
    const std::size_t current = (round % 2) * kPanels, next = kPanels - current;
    page.Fill(photos, current);
    PrepareFileNames(page.Loads(photos, next));  // the next page, while this one stands
    Stand(1.0);
    const auto start = Clock::now();
    page.Fill(photos, next);
    turns.push_back(Ms(Clock::now() - start));
    djpegs.push_back(DjpegMs(dir, photos, next, 1));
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

void PageTurnMemory(const Page& page, const fs::path& dir) {
  const std::vector<std::string> names = MixedFolder(dir);
  constexpr int kTurns = 1000;
  double afterTen = 0;
  const auto start = Clock::now();
  for (int turn = 1; turn <= kTurns; ++turn) {
    const std::size_t first = static_cast<std::size_t>(turn) * kPanels;
    page.Fill(names, first);
    PrepareFileNames(page.Loads(names, first + kPanels));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (turn == 10) {
      malloc_trim(0);
      afterTen = ResidentMb();
    }
  }
  page.Clear();
  DropPreparedFileNames();
  Stand(0.5);
  malloc_trim(0);
  const double afterAll = ResidentMb();
  std::printf("1000 page turns over %zu pictures, movies and sounds (%.0f s): VmRSS %.1f MB after 10 turns, "
              "%.1f MB after 1000; %+.1f MB (target within 10)\n",
              names.size(), std::chrono::duration<double>(Clock::now() - start).count(), afterTen, afterAll,
              afterAll - afterTen);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir temp;
  const fs::path photos = fs::path(temp.path().toStdString()) / "photos";
  const fs::path mixed = fs::path(temp.path().toStdString()) / "mixed";
  fs::create_directories(photos);
  fs::create_directories(mixed);
  std::printf("cores: %d\n", QThread::idealThreadCount());
  const std::vector<std::string> names = MakePhotos(photos, 2 * kPanels);

  Page page;
  // The page fill hands bare names over: the browsed folder is current.
  fs::current_path(photos);
  PageFill(page, photos, names);
  PageTurn(page, photos, names);
  fs::current_path(mixed);
  PageTurnMemory(page, mixed);
  fs::current_path(temp.path().toStdString());
  return 0;
}
