// The memory that a page's decodes take while they run: fifteen large but
// cheap PNGs (8000 x 5000 of one colour, a few KB each) handed over at once
// must not decode one a core at once. The peak is read from the kernel's
// own count (VmHWM) in a child process that does nothing else.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

#include "platform/media/DecodeAhead.h"
#include "platform/media/DecodeBudget.h"
#include "platform/base/Exception.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// The process's peak resident size in KB, or -1.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// What the child reports through its pipe.
struct ChildReport {
  long peakKb = -1;
  int pictures = 0;  // pictures that came back at the panel's size with their colour
};

// Prepares every file ahead, then takes each as a panel's write would, and
// reports the peak since the start of that work.
ChildReport DecodeAheadInChild(const std::vector<std::string>& files, QSize panel, QRgb colour) {
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    ChildReport report;
    // The peak counts from here: what the parent held before fork is not this work's.
    std::ofstream("/proc/self/clear_refs") << "5";
    std::vector<media::AheadFile> ahead;
    const media::ImageRequest request{panel, media::ImageFit::Within};
    for (const std::string& file : files) ahead.push_back({QString::fromStdString(file), request});
    media::PrepareAhead(ahead);
    for (const std::string& file : files) {
      try {
        const media::LoadedMedia loaded = media::TakeOrLoad(QString::fromStdString(file), {request, panel});
        const QImage& picture = loaded.media.image.picture;
        if (picture.width() == panel.width() && picture.pixel(picture.width() / 2, picture.height() / 2) == colour)
          ++report.pictures;
      } catch (const Exception&) {
      }
    }
    report.peakKb = PeakResidentKb();
    (void)!write(out[1], &report, sizeof report);
    _exit(0);
  }
  close(out[1]);
  ChildReport report;
  if (child < 0 || read(out[0], &report, sizeof report) != sizeof report) report = {};
  close(out[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return report;
}

TEST(DecodeBudgetTest, FifteenLargePicturesAtOnceStayWithinTheBudget) {
  fixtures::ScratchFolder folder("decode-budget");
  const QRgb colour = qRgb(40, 120, 200);
  {
    QImage large(8000, 5000, QImage::Format_RGB888);
    large.fill(colour);
    ASSERT_TRUE(fixtures::WriteBytes(folder.File("large0.png"), fixtures::Encoded(large, "PNG")));
  }
  ASSERT_LT(fs::file_size(folder.File("large0.png")), 1u << 20) << "the fixture must be cheap to hold";
  std::vector<std::string> files{folder.File("large0.png")};
  for (int i = 1; i < 15; ++i) {
    files.push_back(folder.File("large" + std::to_string(i) + ".png"));
    fs::copy_file(files.front(), files.back());
  }

  const ChildReport report = DecodeAheadInChild(files, QSize(160, 100), colour);
  ASSERT_GT(report.peakKb, 0) << "the child did not report";
  EXPECT_EQ(report.pictures, 15);
  // One decode of this size holds about 120 MB of frame; the budget admits
  // one or two at a time, wherever the machine has more cores.
  const long budgetKb = static_cast<long>(media::kDecodeBudgetBytes >> 10);
  EXPECT_LT(report.peakKb, budgetKb + (64 << 10)) << "peak " << report.peakKb / 1024 << " MB";
}

// How many decodes of one kind the budget lets run together: a page of
// photos shown small decodes all at once (JPEG reduced in the decoder), the
// same photos at their own size a few at a time, the largest pictures and
// those whose header says nothing one at a time.
TEST(DecodeBudgetTest, EstimatesLetSmallDecodesRunTogetherAndLargeOnesAlone) {
  const QSize panel(162, 137);
  const struct {
    const char* what;
    std::string format;
    std::optional<QSize> claimed;
    std::uint64_t fileBytes;
    media::ImageFit fit;
    std::size_t fewest, most;  // of them together within the budget
  } cases[] = {
      {"photo shown fitted", "jpeg_pipe", QSize(4000, 3000), 5u << 20, media::ImageFit::Within, 16, 64},
      {"photo at its own size", "jpeg_pipe", QSize(4000, 3000), 5u << 20, media::ImageFit::Crop, 2, 5},
      {"PNG at the pixel limit", "png_pipe", QSize(8000, 5000), 4u << 10, media::ImageFit::Within, 1, 1},
      {"TIFF whose size the header does not give", "tiff_pipe", std::nullopt, 4u << 10, media::ImageFit::Within, 1, 1},
      {"header past the limits", "bmp_pipe", QSize(40000, 40000), 4u << 10, media::ImageFit::Within, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t bytes = media::EstimateDecodeBytes(c.format, c.claimed, c.fileBytes, {panel, c.fit});
    ASSERT_GT(bytes, c.fileBytes) << "the file's bytes count, and the frame beside them";
    const std::size_t together = media::kDecodeBudgetBytes / bytes;
    EXPECT_GE(together, c.fewest);
    EXPECT_LE(together, c.most);
  }
}

TEST(DecodeBudgetTest, ADecodeOverTheWholeBudgetRunsAloneAndThenLetsTheNextIn) {
  auto large = std::make_unique<media::DecodeAdmission>(2 * media::kDecodeBudgetBytes);  // nothing else in flight
  std::atomic<bool> admitted{false};
  std::thread next([&] {
    const media::DecodeAdmission small(1);
    admitted = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(admitted) << "admitted beside a decode that takes the whole budget";
  large.reset();
  next.join();
  EXPECT_TRUE(admitted);
}

}  // namespace
