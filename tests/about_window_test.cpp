// The about window: its layout and picture, and its two addresses handed
// to the shell while it stays open and modal.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/InfoWindow1.h"
#include "app/MainWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/win/Shell.h"
#include "tests/support/ProgramBoot.h"

namespace {

using testing_support::ProgramTest;

// Each test starts with the program booted and its main form shown, and reaches the windows
// through globals such as InfoForm1.
class AboutWindow : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Boot();
    ShowMainForm();
  }
  // Shows the about window modally and runs `inside` while it is up.
  void WhileShown(const std::function<void()>& inside) {
    bool ran = false;
    // Has to be queued before ShowModal, which blocks: the timer fires from the modal event loop
    // 100 ms later. Capturing locals by reference works because this function is still waiting in
    // ShowModal at that point.
    QTimer::singleShot(100, [&] {
      inside();
      ran = true;
      // Ends the modal loop unless `inside` has already closed the window; otherwise ShowModal
      // would not return.
      if (InfoForm1->Visible()) InfoForm1->Close();
    });
    InfoForm1->ShowModal();
    // Fails when the modal showing ended before the timer fired, in which case the checks in
    // `inside` did not run.
    ASSERT_TRUE(ran);
  }
};

TEST_F(AboutWindow, ShowsTitleVersionAndAddresses) {
  EXPECT_EQ(InfoForm1->Caption(), "Orvanta Ver.2.2");
  EXPECT_EQ(InfoForm1->BorderStyle(), bsToolWindow);
  EXPECT_EQ(InfoForm1->ClientWidth(), 248);
  EXPECT_EQ(InfoForm1->ClientHeight(), 128);
  EXPECT_EQ(InfoForm1->Label3->Caption(), "mail : hi@zt.example");
  EXPECT_EQ(InfoForm1->Label2->Caption(), "url : zt.example");
  EXPECT_EQ(InfoForm1->SpeedButton2->Caption(), "CLOSE (&X)");
  WhileShown([] {
    const QImage shot = testing_support::SaveScreenshot(InfoForm1->Widget(), "about_window");
    // A failed ASSERT leaves only the lambda, so WhileShown still closes the window.
    ASSERT_EQ(shot.size(), QSize(248, 128));
    // This point lies right of the picture, which ends at x = 208, and of the address buttons, the
    // wider of which ends at x = 185.
    EXPECT_EQ(shot.pixelColor(240, 64), QColor(Qt::white)) << "the white panel";
    int orange = 0;
    // The scanned area, x 65 to 184 and y 69 to 96, spans both address buttons.
    for (int y = 69; y < 97; ++y)
      for (int x = 65; x < 185; ++x) {
        const QColor c = shot.pixelColor(x, y);
        // The wide bounds let blended glyph edges count as well. A colour such as 0xFF8000 passes,
        // while the white panel fails on both green and blue.
        if (c.red() > 0xC0 && c.green() > 0x40 && c.green() < 0xC0 && c.blue() < 0x60) ++orange;
      }
    EXPECT_GT(orange, 20) << "the two addresses are drawn in orange";
  });
}

TEST_F(AboutWindow, AddressesOpenInTheShellAndTheWindowStaysModal) {
  WhileShown([] {
    // Just beside the url text, still inside its wider button.
    QTest::mouseClick(InfoForm1->SpeedButton1->Widget(), Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_TRUE(InfoForm1->Visible());
    EXPECT_TRUE(InfoForm1->Modal());
    // Column 117 of the button is window column 65 + 117 = 182, just past the label's box, which
    // ends at 70 + 111 = 181, and still inside the button's 120 columns.
    QTest::mouseClick(InfoForm1->SpeedButton3->Widget(), Qt::LeftButton, {}, QPoint(117, 5));
    EXPECT_TRUE(InfoForm1->Visible());
  });
  const auto calls = win::ShellLog();
  // An exact count, so the log has to be empty when the test starts; the ASSERT also guards the
  // indexing below.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].owner, InfoForm1->Handle());
  // The log keeps the verb as it was passed, capitals included, and the "<null>" fallback tells a
  // null argument from an empty one.
  EXPECT_EQ(calls[0].verb.value_or("<null>"), "OPEN");
  EXPECT_EQ(calls[0].file.value_or(""), "http://zt.example/");
  EXPECT_EQ(calls[0].params.value_or("<null>"), "");
  EXPECT_EQ(calls[0].showCmd, SW_SHOW);
  EXPECT_EQ(calls[0].url, QUrl("http://zt.example/"));
  EXPECT_EQ(calls[1].owner, nullptr);
  EXPECT_FALSE(calls[1].verb.has_value());
  EXPECT_EQ(calls[1].file.value_or(""), "MailTo:hi@zt.example");
  EXPECT_FALSE(calls[1].params.has_value());
  EXPECT_FALSE(calls[1].dir.has_value());
  EXPECT_EQ(calls[1].showCmd, SW_SHOWNORMAL);
  // The prefix is matched in any case, and QUrl turns the scheme into lower case, so "MailTo:"
  // reads back as "mailto".
  EXPECT_EQ(calls[1].url.scheme(), "mailto");
}

TEST_F(AboutWindow, CloseButtonAndAcceleratorEndTheModalShowing) {
  WhileShown([] { QTest::mouseClick(InfoForm1->SpeedButton2->Widget(), Qt::LeftButton); });
  EXPECT_FALSE(InfoForm1->Visible());
  // Alt+X comes from the "(&X)" in the button's caption; the key is sent to the window, not to the
  // button.
  WhileShown([] { QTest::keyClick(InfoForm1->Widget(), Qt::Key_X, Qt::AltModifier); });
  EXPECT_FALSE(InfoForm1->Visible());
}

TEST_F(AboutWindow, MakesNoSoundWhateverTheToggles) {
  MainForm1->SSButton19->SetDown(true);
  MainForm1->SSButton20->SetDown(true);
  // Cleared after the toggles are set, so that whatever booting and toggling may have logged is
  // not counted.
  audio::PlaybackLog::Instance().Clear();
  WhileShown([] {
    QTest::mouseClick(InfoForm1->SpeedButton1->Widget(), Qt::LeftButton);
    QTest::mouseClick(InfoForm1->SpeedButton3->Widget(), Qt::LeftButton);
    // The close button comes last because it ends the showing that the other two clicks need.
    QTest::mouseClick(InfoForm1->SpeedButton2->Widget(), Qt::LeftButton);
  });
  // The sound call logs silent outcomes too, so an empty log means that it was not even called.
  EXPECT_TRUE(audio::PlaybackLog::Instance().Snapshot().empty());
}

// One control with its expected box in its parent's coordinates; the name only labels a failure.
struct PlaceCase {
  TControl* control;
  const char* name;
  int left, top, width, height;
};

// The labels keep their designed boxes whatever their text, and the flat
// buttons lie over them at their own designed places.
TEST_F(AboutWindow, AddressLabelsAndButtonsKeepTheirDesignedPlaces) {
  // Each address button reaches 5 pixels left and 4 right of its label: 65 to 185 against 70 to
  // 181, and 76 to 172 against 81 to 168.
  const PlaceCase cases[] = {
      {InfoForm1->Label3, "Label3", 70, 69, 111, 11},
      {InfoForm1->SpeedButton3, "SpeedButton3", 65, 69, 120, 11},
      {InfoForm1->Label2, "Label2", 81, 86, 87, 11},
      {InfoForm1->SpeedButton1, "SpeedButton1", 76, 86, 96, 11},
      {InfoForm1->SpeedButton2, "SpeedButton2", 85, 104, 77, 16},
      {InfoForm1->Image1, "Image1", 8, 4, 200, 54},
  };
  for (const PlaceCase& place : cases) {
    SCOPED_TRACE(place.name);
    TControl* control = place.control;
    EXPECT_EQ(control->Left(), place.left);
    EXPECT_EQ(control->Top(), place.top);
    EXPECT_EQ(control->Width(), place.width);
    EXPECT_EQ(control->Height(), place.height);
    // The control's own numbers and the Qt widget's geometry are checked separately, since one
    // could change without the other.
    EXPECT_EQ(control->Widget()->geometry(), QRect(place.left, place.top, place.width, place.height));
  }
}

// Each address, measured in its label's own font, fits the label's box, so
// nothing of it is cut off.
TEST_F(AboutWindow, AddressesFitTheirLabelsInTheWindowsFont) {
  for (TLabel* label : {InfoForm1->Label3, InfoForm1->Label2}) {
    SCOPED_TRACE(label->Name());
    const QFontMetrics metrics(label->Font().ToQFont());
    // QFontInfo reports the font actually in use, not the one asked for. With a substitute font,
    // the width check below would say nothing about the intended one.
    EXPECT_EQ(QFontInfo(label->Font().ToQFont()).family(), "IPAPGothic");
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(label->Caption())), label->Width());
  }
}

// Moved by the user, the window comes back centred on the screen at its
// next showing.
TEST_F(AboutWindow, IsCentredOnTheScreenAtEveryShowing) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // On a 1920 by 1080 screen at the origin this gives (836, 476). It uses the whole screen, not
  // the area left free by panels.
  const QPoint centred(screen.x() + (screen.width() - 248) / 2, screen.y() + (screen.height() - 128) / 2);
  // The second pass starts from the place the first one moved the window to, so it shows that
  // showing centres it again.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    QPoint shownAt;
    WhileShown([&] {
      // Read before the move below, which would overwrite it.
      shownAt = QPoint(InfoForm1->Left(), InfoForm1->Top());
      InfoForm1->SetBounds(7, 9, InfoForm1->Width(), InfoForm1->Height());  // the user moves it
    });
    EXPECT_EQ(shownAt, centred);
    EXPECT_EQ(QPoint(InfoForm1->Left(), InfoForm1->Top()), QPoint(7, 9)) << "hidden where it was left";
  }
}

// A tool window without a sizing frame: the window keeps its one size, and
// the window system is told so.
TEST_F(AboutWindow, IsAFixedSizeToolWindowWithACloseBoxOnly) {
  QWidget* w = InfoForm1->Widget();
  // Equal minimum and maximum sizes are how Qt fixes a window's size.
  EXPECT_EQ(w->minimumSize(), QSize(248, 128));
  EXPECT_EQ(w->maximumSize(), QSize(248, 128));
  const Qt::WindowFlags flags = w->windowFlags();
  // Qt::Tool is made of several bits shared with other window types, so the masked type is
  // compared as a whole.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // Either hint alone would make the masked value non-zero and fail the check.
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

}  // namespace
