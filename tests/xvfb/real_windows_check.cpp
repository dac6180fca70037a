// Shows the title, browsing and about windows on a real X server (run under
// xvfb-run) and takes what the server shows of each, so that the windows
// are checked as a window system draws them, not only as Qt renders them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QDir>

#include "app/InfoWindow1.h"
#include "app/MainWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "tests/support/ProgramBoot.h"

namespace {

using testing_support::ProgramTest;

// What the X server shows where the form's window lies.
QImage ScreenPixels(TCustomForm* form, const std::string& name) {
  QTest::qWait(300);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QImage image = screen->grabWindow(0, form->Left(), form->Top(), form->Width(), form->Height()).toImage();
  QDir().mkpath(ORVANTA_TEST_OUTPUT_DIR);
  image.save(QString(ORVANTA_TEST_OUTPUT_DIR) + "/xvfb_" + QString::fromStdString(name) + ".png");
  return image;
}

// Counts the pixels of a picture that are neither black nor the X server's backdrop.
int DrawnPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (image.pixelColor(x, y).value() > 40) ++n;
  return n;
}

TEST_F(ProgramTest, WindowsShowOnARealXServer) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run this check under xvfb-run";
  Boot();
  ShowMainForm();
  for (int tick = 0; tick < 33; ++tick) TitleForm1->Timer1Timer(nullptr);
  const QImage title = ScreenPixels(TitleForm1, "title_window");
  EXPECT_GT(DrawnPixels(title), 2000) << "the logo, the entries and the banner";

  QTest::mouseClick(TitleForm1->SpeedButton1->Widget(), Qt::LeftButton);
  const QImage browsing = ScreenPixels(MainForm1, "browsing_window");
  EXPECT_GT(DrawnPixels(browsing), 5000) << "the title strip and the left pane";
  QTest::mouseClick(MainForm1->SSButton21->Widget(), Qt::LeftButton);

  QImage about;
  QTimer::singleShot(300, [&] {
    about = ScreenPixels(InfoForm1, "about_window");
    InfoForm1->Close();
  });
  InfoForm1->ShowModal();
  EXPECT_GT(DrawnPixels(about), 3000) << "the white panel and the logo";
}

}  // namespace
