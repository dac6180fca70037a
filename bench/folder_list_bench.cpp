// Listing a folder of 100 000 files with the program's file list box (mask
// of "LOAD-ぜんぶ", mixed names, four of five matching), side by side with
// `ls -f | sort -f` over the same folder: both in turns, several rounds,
// medians, printed with their ratio (file list / ls).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "platform/vcl/FileCtrl.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kAllKinds =
    "*.bmp;*.tif;*.tiff;*.jpg;*.jpeg;*.jpe;*.pcx;*.png;*.avi;*.mpg;*.mpeg;*.wav;*.wave;*.mid;*.midi";

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// 100 000 empty files: mixed case, some names beyond ASCII, one in five
// of a kind the mask leaves out.
void MakeFiles(const std::string& dir, int count) {
  const char* const extensions[] = {"jpg", "PNG", "bmp", "Tiff", "wav", "mid", "avi", "txt", "JPEG", "doc"};
  const char* const stems[] = {"IMG_", "photo ", "Scan-", "\xe5\x86\x99\xe7\x9c\x9f", "clip_", "S\xc3\xa9jour "};
  for (int i = 0; i < count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "/%s%07d.%s", stems[i % 6], (i * 7919) % 1000003, extensions[i % 10]);
    const int fd = ::open((dir + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QTemporaryDir temp;
  const std::string dir = temp.path().toStdString() + "/many";
  ::mkdir(dir.c_str(), 0755);
  constexpr int kFiles = 100000;
  MakeFiles(dir, kFiles);

  TFileListBox list(nullptr);
  list.SetFileType(TFileType{ftReadOnly, ftHidden, ftNormal});
  list.SetMask(kAllKinds);
  const std::string elsewhere = temp.path().toStdString();
  const std::string pipeline = "ls -f '" + dir + "' | sort -f";

  constexpr int kRounds = 9;
  std::vector<double> ours, theirs;
  int listed = 0;
  for (int round = 0; round < kRounds; ++round) {
    // Another folder first, so that each round reads the big one anew.
    list.SetDirectory(elsewhere);
    const auto t0 = Clock::now();
    list.SetDirectory(dir);
    const auto t1 = Clock::now();
    listed = list.Items().Count();
    ours.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());

    const auto t2 = Clock::now();
    if (bench::RunToEnd({"sh", "-c", pipeline}) < 0) {
      std::fprintf(stderr, "could not run: %s\n", pipeline.c_str());
      return 1;
    }
    const auto t3 = Clock::now();
    theirs.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
  }
  const double a = Median(ours), b = Median(theirs);
  std::printf("folder of %d files, %d listed under the all-kinds mask, %d rounds (LC_ALL=%s)\n", kFiles, listed,
              kRounds, std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "");
  std::printf("file list box: median %.1f ms\n", a);
  std::printf("ls -f | sort -f: median %.1f ms\n", b);
  std::printf("ratio (file list / ls): %.2f (goal: 1.5 or less)\n", a / b);
  return 0;
}
