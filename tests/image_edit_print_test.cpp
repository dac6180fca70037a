// The image edit component copies a picture (or a rectangle of it) to the
// clipboard; the image print component prints a picture fitted to a
// landscape page with 15 mm margins, here into a PDF file.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <filesystem>

#include "platform/media/ImageEdit.h"
#include "platform/media/ImagePrint.h"
#include "platform/base/Exception.h"
#include "tests/media_test_support.h"
#include "tests/support/ProgramBoot.h"
#include "tests/support/ScratchFolder.h"

namespace {

using media_test::Fixture;

// Each test gets its own edit component and an emptied clipboard. The clipboard belongs to the
// whole process, so a picture left by an earlier test could otherwise satisfy a check here.
class ImageEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application object must exist before the clipboard is asked for, as QGuiApplication owns
    // it.
    testing_support::EnsureQtApplication();
    QGuiApplication::clipboard()->clear();
  }
  TGKitImageEdit edit_{nullptr};
};

// Takes each format through load, copy and delete on the same component, so a later file also
// proves that Delete left it reusable.
TEST_F(ImageEditTest, TheWholeImageGoesToTheClipboard) {
  for (const char* file : {"image_jpeg_progressive.jpg", "image_png_alpha.png", "image_pcx_8bit.pcx", "image_tiff_lzw.tif"}) {
    SCOPED_TRACE(file);
    // The four pictures share size and colours, so without this a copy that did nothing would pass
    // on the previous file's picture.
    QGuiApplication::clipboard()->clear();
    edit_.SetInputFileName(Fixture(file));
    edit_.Load();
    ASSERT_EQ(edit_.ImageWidth(), 64);
    ASSERT_EQ(edit_.ImageHeight(), 48);
    edit_.CopyToClipboard(0, 0, edit_.ImageWidth(), edit_.ImageHeight());
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(64, 48));
    // The probes are centres of the two left quadrants of a 64 by 48 picture: x = 64 / 4 = 16, y =
    // 12 above and 36 below. The tolerance of 40 leaves room for lossy JPEG colours.
    EXPECT_TRUE(media_test::Near(copied.pixel(16, 12), Qt::red, 40)) << media_test::Describe(copied.pixel(16, 12));
    EXPECT_TRUE(media_test::Near(copied.pixel(16, 36), Qt::blue, 40)) << media_test::Describe(copied.pixel(16, 36));
    edit_.Delete();
    // A width of zero is how the component shows that no image is loaded.
    EXPECT_EQ(edit_.ImageWidth(), 0);
  }
}

TEST_F(ImageEditTest, ARectangleIsCopiedClippedToTheImage) {
  edit_.SetInputFileName(Fixture("image_bmp_24bit.bmp"));
  edit_.Load();
  // Asking for 100 columns from x = 32 would reach 132, but the image ends at 64, so 32 columns
  // remain. The 24 rows fit and stay as asked.
  edit_.CopyToClipboard(32, 0, 100, 24);  // the top-right quadrant, clipped at the right edge
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_EQ(copied.size(), QSize(32, 24));
  // Opposite corners of the copy are image pixels (32, 0) and (63, 23), so a copy shifted by one
  // pixel into another quadrant is caught. An uncompressed bitmap allows an exact colour match.
  EXPECT_TRUE(media_test::Near(copied.pixel(0, 0), Qt::green, 0));
  EXPECT_TRUE(media_test::Near(copied.pixel(31, 23), Qt::green, 0));
}

// The steps build on each other: an empty component first, then a file that is not a picture, then
// a good load that the later failures must not disturb.
TEST_F(ImageEditTest, FailuresThrowAndKeepTheLoadedImage) {
  EXPECT_THROW(edit_.CopyToClipboard(0, 0, 10, 10), Exception);  // nothing loaded
  edit_.SetInputFileName(Fixture("sound_s16.wav"));
  EXPECT_THROW(edit_.Load(), Exception);
  edit_.SetInputFileName(Fixture("image_bmp_24bit.bmp"));
  edit_.Load();
  edit_.SetInputFileName(Fixture("missing.bmp"));
  EXPECT_THROW(edit_.Load(), Exception);
  // The failed load must leave the earlier 64-pixel-wide image in place, which also means the
  // throw below comes from the rectangle and not from a missing image.
  EXPECT_EQ(edit_.ImageWidth(), 64);
  // A rectangle partly outside is clipped, but one with nothing left after clipping is an error,
  // not an empty copy.
  EXPECT_THROW(edit_.CopyToClipboard(100, 100, 10, 10), Exception);  // outside the image
}

class ImagePrintTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::EnsureQtApplication(); }

  // A file that cannot be opened gives an empty array, which then fails the caller's check for the
  // PDF signature.
  static QByteArray Read(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  fixtures::ScratchFolder folder_{"image_print_test"};
};

// Checks the defaults twice, on the component's own properties and on the printer's page layout,
// because the properties alone would not show that they reach the printer.
TEST_F(ImagePrintTest, TheDesignSettingsAreFitToPaperLandscapeWith15mmMargins) {
  TGKitImagePrint print(nullptr);
  EXPECT_EQ(print.PrintMode(), cwmPMPaperFitSize);
  EXPECT_EQ(print.PaperSize(), cwmPSDefault);
  EXPECT_EQ(print.PaperOrientation(), cwmPOLandscape);
  EXPECT_DOUBLE_EQ(print.MarginTop(), 15.0);
  EXPECT_DOUBLE_EQ(print.MarginBottom(), 15.0);
  EXPECT_DOUBLE_EQ(print.MarginLeft(), 15.0);
  EXPECT_DOUBLE_EQ(print.MarginRight(), 15.0);
  EXPECT_TRUE(print.HeaderText().isEmpty());
  EXPECT_TRUE(print.FooterText().isEmpty());
  const QPageLayout layout = print.Printer().pageLayout();
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
  const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
  // The tolerance leaves room for rounding when the printer's margins are converted to
  // millimetres.
  EXPECT_NEAR(margins.left(), 15.0, 0.1);
  EXPECT_NEAR(margins.top(), 15.0, 0.1);
  EXPECT_NEAR(margins.right(), 15.0, 0.1);
  EXPECT_NEAR(margins.bottom(), 15.0, 0.1);
}

TEST_F(ImagePrintTest, APictureIsPrintedIntoAPdfOnALandscapePage) {
  TGKitImagePrint print(nullptr);
  const std::string pdf = folder_.File("printed.pdf");
  // Set before the page setup and the print, so that both run unattended and the output goes to
  // the file.
  print.SetPdfOutputWithoutDialogs(QString::fromStdString(pdf));
  EXPECT_TRUE(print.SetupPage());
  print.SetFileName(Fixture("image_jpeg_baseline.jpg"));
  ASSERT_TRUE(print.StartPrint());
  // Read as soon as StartPrint returns, so the document must be finished and written by then.
  const QByteArray bytes = Read(pdf);
  ASSERT_TRUE(bytes.startsWith("%PDF"));
  // This is the PDF marker for an embedded raster image, so a blank page would not contain it.
  EXPECT_TRUE(bytes.contains("/Subtype /Image")) << "the picture is on the page";
  // The page is wider than it is high.
  const QRegularExpressionMatch box =
      QRegularExpression(R"(/MediaBox \[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").match(QString::fromLatin1(bytes));
  // Without a match both captures would be empty and convert to zero, and the comparison below
  // would fail without telling why. The captures are page width and height in points, for example
  // about 842 by 595 for A4 on its side.
  ASSERT_TRUE(box.hasMatch());
  EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
}

TEST_F(ImagePrintTest, AFileThatIsNoPictureThrowsAndPrintsNothing) {
  TGKitImagePrint print(nullptr);
  const std::string pdf = folder_.File("nothing.pdf");
  print.SetPdfOutputWithoutDialogs(QString::fromStdString(pdf));
  print.SetFileName(Fixture("sound_s16.wav"));
  // The picture has to be rejected before printing begins, since a print job already started could
  // leave an output file behind.
  EXPECT_THROW(print.StartPrint(), Exception);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
