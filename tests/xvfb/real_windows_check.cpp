// Shows the title, browsing and about windows on a real X server (run under
// xvfb-run) with a window manager (openbox) and takes what the server shows
// of each, so that the windows are checked as a window system draws them,
// not only as Qt renders them; then checks what the window manager makes of
// them: minimising and restoring, staying on top, the about window's actions.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <algorithm>
#include <memory>

#include "app/InfoWindow1.h"
#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "tests/support/ProgramBoot.h"
#include "tests/xvfb/WindowManager.h"

namespace {

using testing_support::ProgramTest;

// openbox manages the screen for the whole check; it is started before the
// first window is made, as a desktop's window manager would be.
class WindowManagerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { openbox_ = std::make_unique<xvfb::Openbox>(); }
  void TearDown() override { openbox_.reset(); }
  static bool Running() { return openbox_ && openbox_->Started(); }

 private:
  static inline std::unique_ptr<xvfb::Openbox> openbox_;
};
const auto* const kWindowManager = ::testing::AddGlobalTestEnvironment(new WindowManagerEnvironment);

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

std::uint32_t XWindow(TCustomForm* form) { return static_cast<std::uint32_t>(form->Widget()->winId()); }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The title window shown with its animation at its end, as the user meets it.
class UnderWindowManager : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run this check under xvfb-run";
    if (!WindowManagerEnvironment::Running()) GTEST_SKIP() << "openbox could not be started (scripts/install-deps.sh installs it)";
    ASSERT_TRUE(x_.Connected());
    Boot();
    ShowMainForm();
    for (int tick = 0; tick < 33; ++tick) TitleForm1->Timer1Timer(nullptr);
  }
  // Waits, letting Qt run, until the window manager reports what is asked.
  bool Until(const std::function<bool()>& holds) { return QTest::qWaitFor(holds, 5000); }
  void BrowseEntry() {
    QTest::mouseClick(TitleForm1->SpeedButton1->Widget(), Qt::LeftButton);
    ASSERT_TRUE(Until([&] { return x_.WmState(XWindow(MainForm1)) == 1; })) << "the browsing window is mapped";
    QTest::qWait(300);  // until the manager has taken it over
  }

  xvfb::XServer x_;
};

TEST_F(UnderWindowManager, BrowseEntryBringsAMinimisedAndRestoredWindowBackNormal) {
  BrowseEntry();
  const std::uint32_t browsing = XWindow(MainForm1);
  QTest::mouseClick(MainForm1->SSButton7->Widget(), Qt::LeftButton);  // "＿"
  ASSERT_TRUE(Until([&] { return x_.WmState(browsing) == 3; })) << "minimised";
  QTest::qWait(300);
  ASSERT_TRUE(Until([&] {
    x_.ActivateAsTaskBar(browsing);
    QTest::qWait(100);
    return x_.WmState(browsing) == 1 && !MainForm1->Widget()->isMinimized();
  }))
      << "restored through the window manager";
  QTest::qWait(200);
  QTest::mouseClick(MainForm1->SSButton21->Widget(), Qt::LeftButton);  // Return
  ASSERT_TRUE(Until([&] { return TitleForm1->Widget()->isVisible() && !MainForm1->Widget()->isVisible(); }));

  QTest::mouseClick(TitleForm1->SpeedButton1->Widget(), Qt::LeftButton);
  Until([&] { return x_.WmState(browsing) == 1; });
  QTest::qWait(300);
  EXPECT_EQ(x_.WmState(browsing), 1) << "shown, not iconic";
  EXPECT_FALSE(Contains(x_.AtomNames(browsing, "_NET_WM_STATE"), "_NET_WM_STATE_HIDDEN"));
  EXPECT_FALSE(MainForm1->Widget()->isMinimized());
  EXPECT_EQ(MainForm1->WindowState(), wsNormal);
  EXPECT_GT(DrawnPixels(ScreenPixels(MainForm1, "browsing_window_after_restore")), 5000)
      << "the screen shows the browsing window, not black";
}

TEST_F(UnderWindowManager, SubWindowStaysAboveAMaximisedBrowsingWindow) {
  BrowseEntry();
  const std::uint32_t browsing = XWindow(MainForm1), sub = XWindow(SubForm1);
  ASSERT_TRUE(Until([&] { return x_.WmState(sub) == 1; }));
  QTest::mouseClick(MainForm1->SSButton8->Widget(), Qt::LeftButton);  // maximise
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_TRUE(Until([&] { return MainForm1->Widget()->geometry() == area; })) << "maximised over the whole screen";
  // The user clicks into the browsing window, which the manager raises.
  x_.ActivateAsTaskBar(browsing);
  QTest::qWait(300);
  EXPECT_TRUE(Contains(x_.AtomNames(sub, "_NET_WM_STATE"), "_NET_WM_STATE_ABOVE"));
  const auto stack = x_.StackingOrder();
  const auto at = [&](std::uint32_t w) { return std::find(stack.begin(), stack.end(), w) - stack.begin(); };
  ASSERT_LT(at(browsing), static_cast<long>(stack.size()));
  ASSERT_LT(at(sub), static_cast<long>(stack.size()));
  EXPECT_GT(at(sub), at(browsing)) << "the sub window lies above the maximised browsing window";
}

TEST_F(UnderWindowManager, AboutWindowOffersOnlyMovingAndClosing) {
  std::vector<std::string> actions, state;
  QTimer::singleShot(0, [&] {
    Until([&] { return x_.WmState(XWindow(InfoForm1)) == 1 && !x_.AtomNames(XWindow(InfoForm1), "_NET_WM_ALLOWED_ACTIONS").empty(); });
    QTest::qWait(200);
    actions = x_.AtomNames(XWindow(InfoForm1), "_NET_WM_ALLOWED_ACTIONS");
    // The window with the manager's frame and its caption bar.
    const auto frame = x_.FrameExtents(XWindow(InfoForm1));
    if (frame.size() == 4) {
      const int l = static_cast<int>(frame[0]), r = static_cast<int>(frame[1]), t = static_cast<int>(frame[2]),
                b = static_cast<int>(frame[3]);
      QGuiApplication::primaryScreen()
          ->grabWindow(0, InfoForm1->Left() - l, InfoForm1->Top() - t, InfoForm1->Width() + l + r,
                       InfoForm1->Height() + t + b)
          .save(QString(ORVANTA_TEST_OUTPUT_DIR) + "/xvfb_about_window_managed.png");
    }
    InfoForm1->Close();
  });
  InfoForm1->ShowModal();
  ASSERT_FALSE(actions.empty()) << "the window manager lists the window's actions";
  EXPECT_TRUE(Contains(actions, "_NET_WM_ACTION_CLOSE"));
  EXPECT_TRUE(Contains(actions, "_NET_WM_ACTION_MOVE"));
  for (const char* refused : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                              "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_FULLSCREEN"})
    EXPECT_FALSE(Contains(actions, refused)) << refused;
}

}  // namespace
