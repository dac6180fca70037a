// Bad input to the play control: each case throws a clear error or shows
// what it can; none crashes, hangs (the FIFO) or allocates without bound
// (headers that claim 100000 x 100000 pixels, a movie that claims frames
// 524 448 pixels wide). After a failed load the panel keeps what it showed.
// A refusal names the file and says in Japanese what is wrong; the
// decoders' own English goes to the log, never into the message.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QtGlobal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <regex>
#include <vector>

#include "platform/media/MediaProbe.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/media/PanelView.h"
#include "platform/base/Exception.h"
#include "platform/win/FileNameText.h"
#include "tests/media_test_support.h"
#include "tests/support/EventPump.h"
#include "tests/support/ProgramBoot.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const char* const kExtensions[] = {".bmp", ".tif", ".tiff", ".jpg", ".jpeg", ".jpe", ".pcx", ".png",
                                   ".avi", ".mpg", ".mpeg", ".wav", ".wave", ".mid", ".midi"};

const char* const kGoodFixtures[] = {
    "image_bmp_8bit.bmp",         "image_bmp_rle8.bmp",  "image_bmp_rle4.bmp",  "image_tiff_lzw.tif",
    "image_tiff_deflate.tif",     "image_jpeg_baseline.jpg", "image_jpeg_progressive.jpg", "image_jpeg_cmyk.jpg",
    "image_pcx_24bit.pcx",        "image_png_alpha.png", "movie_mjpeg_pcm.avi", "movie_mpeg1.mpg",
    "movie_mpeg2_ps.mpg",         "sound_s16.wav",       "sound_u8.wav",        "sound_type1.mid",
};

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void PutBe32(Bytes& b, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<std::uint8_t>(v >> shift));
}
void PutLe32(Bytes& b, std::uint32_t v) {
  for (int shift : {0, 8, 16, 24}) b.push_back(static_cast<std::uint8_t>(v >> shift));
}
void PutLe16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Headers that claim 100000 x 100000 pixels, followed by a little data.
Bytes HugePng() {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutBe32(b, 13);
  const std::size_t chunk = b.size();
  for (char c : std::string("IHDR")) b.push_back(static_cast<std::uint8_t>(c));
  PutBe32(b, 100000);
  PutBe32(b, 100000);
  b.insert(b.end(), {8, 2, 0, 0, 0});
  PutBe32(b, Crc32(b.data() + chunk, b.size() - chunk));
  b.resize(b.size() + 256, 0);
  return b;
}

Bytes HugeBmp() {
  Bytes b = {'B', 'M'};
  PutLe32(b, 0);  // file size (unchecked)
  PutLe32(b, 0);
  PutLe32(b, 54);
  PutLe32(b, 40);
  PutLe32(b, 100000);
  PutLe32(b, 100000);
  PutLe16(b, 1);
  PutLe16(b, 24);
  for (int i = 0; i < 6; ++i) PutLe32(b, 0);
  b.resize(b.size() + 4096, 0x80);
  return b;
}

Bytes HugePcx() {
  Bytes b = {0x0A, 5, 1, 8};
  PutLe16(b, 0);
  PutLe16(b, 0);
  PutLe16(b, 59999);
  PutLe16(b, 59999);
  b.resize(65, 0);
  b.push_back(3);   // planes
  PutLe16(b, 60000);  // bytes a line
  b.resize(128, 0);
  b.resize(b.size() + 4096, 0xC1);
  return b;
}

Bytes HugeTiff() {
  Bytes b = {'I', 'I', 42, 0};
  PutLe32(b, 8);
  PutLe16(b, 2);
  for (std::uint32_t tag : {256u, 257u}) {
    PutLe16(b, tag);
    PutLe16(b, 4);  // LONG
    PutLe32(b, 1);
    PutLe32(b, 100000);
  }
  PutLe32(b, 0);
  b.resize(b.size() + 1024, 0);
  return b;
}

// The JPEG fixture with its frame header set to 65000 x 65000.
Bytes HugeJpeg() {
  Bytes b = ReadAll(media_test::MediaDir() / "image_jpeg_baseline.jpg");
  for (std::size_t i = 2; i + 9 < b.size(); ++i) {
    if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
      b[i + 5] = 0xFD; b[i + 6] = 0xE8;  // height 65000
      b[i + 7] = 0xFD; b[i + 8] = 0xE8;  // width 65000
      break;
    }
  }
  return b;
}

// The baseline JPEG with its first component pointing at quantisation
// table 3, which the file never defines: libjpeg stops with its own text.
Bytes JpegWithUndefinedTable() {
  Bytes b = ReadAll(media_test::MediaDir() / "image_jpeg_baseline.jpg");
  for (std::size_t i = 2; i + 12 < b.size(); ++i) {
    if (b[i] == 0xFF && b[i + 1] == 0xC0) {
      b[i + 12] = 3;  // after length, precision, height, width, count, and the component's id and sampling
      break;
    }
  }
  return b;
}

// The baseline JPEG marked as hierarchical (SOF5), a process no decoder here reads.
Bytes HierarchicalJpeg() {
  Bytes b = ReadAll(media_test::MediaDir() / "image_jpeg_baseline.jpg");
  for (std::size_t i = 2; i + 1 < b.size(); ++i) {
    if (b[i] == 0xFF && b[i + 1] == 0xC0) {
      b[i + 1] = 0xC5;
      break;
    }
  }
  return b;
}

// A PNG cut after its header: the signature and IHDR, no picture data.
Bytes PngWithoutData() {
  const Bytes whole = ReadAll(media_test::MediaDir() / "image_png_alpha.png");
  return Bytes(whole.begin(), whole.begin() + 8 + 25);
}

// A wave file whose format tag names no codec (0x7777): it probes as
// sound, and the audio decoder refuses it.
Bytes WaveOfUnknownCodec() {
  Bytes b = {'R', 'I', 'F', 'F'};
  PutLe32(b, 36 + 4000);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(c));
  PutLe32(b, 16);
  PutLe16(b, 0x7777);  // format tag
  PutLe16(b, 1);       // channels
  PutLe32(b, 8000);    // frames a second
  PutLe32(b, 8000);    // bytes a second
  PutLe16(b, 1);       // block size
  PutLe16(b, 8);       // bits a sample
  for (char c : std::string("data")) b.push_back(static_cast<std::uint8_t>(c));
  PutLe32(b, 4000);
  b.resize(b.size() + 4000, 0x80);
  return b;
}

// The peak of the process's resident memory (VmHWM), in megabytes.
long PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
  }
  return -1;
}

// Starts the peak afresh where the kernel allows it, so that what earlier
// tests used does not hide a load's own peak.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Collects what the program writes to Qt's log while it lives.
class LogCapture {
 public:
  LogCapture() {
    Current() = this;
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
      std::lock_guard<std::mutex> guard(Current()->lock_);
      Current()->text_ += text.toStdString() + "\n";
    });
  }
  ~LogCapture() {
    qInstallMessageHandler(previous_);
    Current() = nullptr;
  }
  std::string Text() {
    std::lock_guard<std::mutex> guard(lock_);
    return text_;
  }

 private:
  static LogCapture*& Current() {
    static LogCapture* current = nullptr;
    return current;
  }
  QtMessageHandler previous_ = nullptr;
  std::mutex lock_;
  std::string text_;
};

long PeakRssMb() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

class MediaBadInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApplication();
    panel_ = std::make_unique<TGKitMultimediaPlay>(nullptr);
    panel_->SetEffect(cwmEffectNone);
    panel_->SetAutoPlay(false);
    panel_->SetBounds(0, 0, 80, 60);
    panel_->Widget()->resize(80, 60);
    panel_->Widget()->show();
    // What the panel shows before every bad load.
    good_ = media_test::Fixture("image_bmp_24bit.bmp");
    panel_->SetFileName(good_);
  }

  QString Path(const std::string& name) const { return QString::fromStdString(folder_.File(name)); }

  // A load that must fail: a message naming the file and saying `why` in
  // Japanese, with no word of a decoder's English; the panel unchanged.
  void ExpectRefused(const QString& path, const std::string& why) {
    SCOPED_TRACE(path.toStdString());
    try {
      panel_->SetFileName(path);
      ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
      std::string message = e.Message();
      const std::size_t name = message.find(path.toStdString());
      ASSERT_NE(name, std::string::npos) << message;
      EXPECT_NE(message.find(why), std::string::npos) << message;
      message.erase(name, static_cast<std::size_t>(path.toUtf8().size()));
      EXPECT_FALSE(std::regex_search(message, std::regex("[A-Za-z]"))) << "English in the message: " << message;
    }
    EXPECT_EQ(panel_->FileName(), good_);
    EXPECT_EQ(panel_->MediaType(), 1);
    EXPECT_TRUE(media_test::Near(panel_->Widget()->grab().toImage().pixel(15, 15), Qt::red, 4));
  }

  // A load that may show what it can or fail with an Exception; anything
  // else (a crash, another exception) fails the test.
  void ExpectHandled(const QString& path) {
    SCOPED_TRACE(path.toStdString());
    try {
      panel_->SetFileName(path);
      EXPECT_GE(panel_->MediaType(), 1);
      EXPECT_EQ(panel_->FileName(), path);
      panel_->Widget()->grab();
      fixtures::Pump(0.05);
      panel_->SetFileName(good_);
    } catch (const Exception& e) {
      EXPECT_FALSE(e.Message().empty());
      EXPECT_EQ(panel_->FileName(), good_);
    }
  }

  fixtures::ScratchFolder folder_{"media_bad_input_test"};
  std::unique_ptr<TGKitMultimediaPlay> panel_;
  QString good_;
};

TEST_F(MediaBadInputTest, AnEmptyFileUnderEveryExtensionIsRefused) {
  for (const char* ext : kExtensions) {
    const std::string name = std::string("empty") + ext;
    WriteAll(folder_.Path() / name, {});
    ExpectRefused(Path(name), "空のファイル");
  }
}

TEST_F(MediaBadInputTest, EachRefusalNamesTheFileAndItsCauseInJapanese) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;  // nothing for a file that is not there
    const char* cause;
  };
  const Case cases[] = {
      {"empty.png", [](const fs::path& p) { WriteAll(p, {}); }, "空のファイル"},
      {"note.jpg", [](const fs::path& p) { std::ofstream(p) << "Only a few words of text, not a picture.\n"; },
       "読める画像、動画、音のファイルではありません"},
      {"hierarchical.jpg", [](const fs::path& p) { WriteAll(p, HierarchicalJpeg()); },
       "読める画像、動画、音のファイルではありません"},
      {"cut.png", [](const fs::path& p) { WriteAll(p, PngWithoutData()); }, "壊れているか"},
      {"table.jpg", [](const fs::path& p) { WriteAll(p, JpegWithUndefinedTable()); }, "壊れているか"},
      {"codec.wav", [](const fs::path& p) { WriteAll(p, WaveOfUnknownCodec()); }, "壊れているか"},
      {"split.bmp", [](const fs::path& p) { fs::copy_file(media_test::MediaDir() / "damaged_bmp_split_mask.bmp", p); },
       "壊れているか"},
      {"a.bmp", [](const fs::path& p) { fs::create_directory(p); }, "フォルダー"},
      // A blocking open would hang here.
      {"pipe.wav", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "通常のファイルではありません"},
      {"missing.png", nullptr, "見つかりません"},
      {"huge.avi", [](const fs::path& p) { fs::copy_file(media_test::MediaDir() / "movie_huge_frames.avi", p); },
       "大きすぎて読めません"},
  };
  for (const Case& c : cases) {
    if (c.make) c.make(folder_.Path() / c.name);
    ExpectRefused(Path(c.name), c.cause);
  }
  ExpectRefused("/dev/zero", "通常のファイルではありません");
  // A name that runs through a file as if it were a folder.
  ExpectRefused(Path("empty.png/inside.png"), "見つかりません");
}

TEST_F(MediaBadInputTest, AFileWithoutReadPermissionIsRefusedAsUnreadable) {
  if (::geteuid() != 0) {
    fs::copy_file(media_test::MediaDir() / "image_png_alpha.png", folder_.Path() / "locked.png");
    fs::permissions(folder_.Path() / "locked.png", fs::perms::none);
    ExpectRefused(Path("locked.png"), "読む権限がありません");
    return;
  }
  // Permissions do not bind the superuser, except on the kernel's
  // write-only settings: a regular file that no one may read.
  const char* writeOnly = "/proc/sys/vm/compact_memory";
  if (::access(writeOnly, F_OK) != 0) GTEST_SKIP() << "no file here that the superuser may not read";
  ExpectRefused(writeOnly, "読む権限がありません");
}

TEST_F(MediaBadInputTest, ANameThatIsNotUtf8ShowsAReplacementMarkInItsMessage) {
  const std::string bytes = "bad\xFF\x80name.png";  // no UTF-8 sequence starts at either byte
  WriteAll(folder_.Path() / bytes, {});
  try {
    panel_->SetFileName(win::FileNameToWide(folder_.File(bytes)));
    ADD_FAILURE() << "loaded";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("bad\uFFFD\uFFFDname.png"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("空のファイル"), std::string::npos) << e.Message();
    EXPECT_TRUE(QString::fromStdString(e.Message()).toUtf8().toStdString() == e.Message()) << "not UTF-8";
  }
}

TEST_F(MediaBadInputTest, TheDecodersOwnTextGoesToTheLog) {
  WriteAll(folder_.Path() / "table.jpg", JpegWithUndefinedTable());
  LogCapture log;
  ExpectRefused(Path("table.jpg"), "壊れているか");
  EXPECT_NE(log.Text().find("Quantization table"), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find("table.jpg"), std::string::npos) << log.Text();
}

TEST_F(MediaBadInputTest, AMovieClaimingHugeFramesIsRefusedWithinAFewMegabytes) {
  fs::copy_file(media_test::MediaDir() / "movie_huge_frames.avi", folder_.Path() / "huge.avi");
  ResetPeakResident();
  const long before = PeakResidentMb();
  ASSERT_GT(before, 0);
  ExpectRefused(Path("huge.avi"), "524448 × 120");
  // The limits hold before any frame exists: a 160 x 120 movie's load is a
  // few megabytes, the claimed frames would be hundreds.
  EXPECT_LT(PeakResidentMb() - before, 64);
}

TEST_F(MediaBadInputTest, HeadersClaimingHugePicturesAreRefusedBeforeDecoding) {
  const long before = PeakRssMb();
  struct Huge {
    const char* name;
    Bytes bytes;
  };
  const Huge cases[] = {{"huge.png", HugePng()}, {"huge.bmp", HugeBmp()}, {"huge.pcx", HugePcx()},
                        {"huge.tif", HugeTiff()}, {"huge.jpg", HugeJpeg()}};
  for (const Huge& c : cases) {
    WriteAll(folder_.Path() / c.name, c.bytes);
    ExpectRefused(Path(c.name), "大きすぎて読めません");
  }
  EXPECT_LT(PeakRssMb() - before, 256);
}

TEST_F(MediaBadInputTest, TruncatedFilesFailCleanlyOrShowWhatTheyHold) {
  const long before = PeakRssMb();
  for (const char* fixture : kGoodFixtures) {
    const Bytes whole = ReadAll(media_test::MediaDir() / fixture);
    for (double keep : {0.5, 0.1}) {
      const std::string name = "cut_" + std::to_string(static_cast<int>(keep * 100)) + "_" + fixture;
      WriteAll(folder_.Path() / name, Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() * keep)));
      ExpectHandled(Path(name));
    }
  }
  EXPECT_LT(PeakRssMb() - before, 256);
}

TEST_F(MediaBadInputTest, RandomBytesUnderEveryExtensionFailCleanly) {
  std::mt19937 random(20240611);
  for (const char* ext : kExtensions) {
    for (std::size_t size : {7u, 4096u}) {
      Bytes bytes(size);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
      const std::string name = "random" + std::to_string(size) + ext;
      WriteAll(folder_.Path() / name, bytes);
      ExpectHandled(Path(name));
    }
  }
  // Random bytes behind a real signature get to the decoders themselves.
  for (const Bytes& signature : {Bytes{'B', 'M'}, Bytes{0xFF, 0xD8, 0xFF, 0xE0}, Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
                                 Bytes{'I', 'I', 42, 0}, Bytes{0x0A, 5, 1, 8}, Bytes{'R', 'I', 'F', 'F'}}) {
    Bytes bytes = signature;
    for (int i = 0; i < 2048; ++i) bytes.push_back(static_cast<std::uint8_t>(random()));
    WriteAll(folder_.Path() / "signed.bin", bytes);
    ExpectHandled(Path("signed.bin"));
  }
}

TEST_F(MediaBadInputTest, AMovieDeletedWhileItPlaysKeepsThePanelAlive) {
  fs::copy_file(media_test::MediaDir() / "movie_mpeg1.mpg", folder_.Path() / "doomed.mpg");
  panel_->SetAutoPlay(true);
  panel_->SetFileName(Path("doomed.mpg"));
  EXPECT_EQ(panel_->MediaType(), 3);
  fixtures::Pump(0.2);
  fs::remove(folder_.Path() / "doomed.mpg");
  fixtures::Pump(0.5);
  panel_->Widget()->grab();
  EXPECT_EQ(panel_->MediaType(), 3);
  panel_->SetFileName("");
  EXPECT_EQ(panel_->MediaType(), 0);
}

}  // namespace
