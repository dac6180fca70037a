// The about window: its layout and picture, and its two addresses handed
// to the shell while it stays open and modal.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "app/InfoWindow1.h"
#include "app/MainWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/win/Shell.h"
#include "tests/support/ProgramBoot.h"

namespace {

using testing_support::ProgramTest;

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
    QTimer::singleShot(100, [&] {
      inside();
      ran = true;
      if (InfoForm1->Visible()) InfoForm1->Close();
    });
    InfoForm1->ShowModal();
    ASSERT_TRUE(ran);
  }
};

TEST_F(AboutWindow, ShowsTitleVersionAndAddresses) {
  EXPECT_EQ(InfoForm1->Caption(), "Orvanta Ver.2.2");
  EXPECT_EQ(InfoForm1->BorderStyle(), bsToolWindow);
  EXPECT_EQ(InfoForm1->ClientWidth(), 248);
  EXPECT_EQ(InfoForm1->ClientHeight(), 128);
  EXPECT_EQ(InfoForm1->Label3->Caption(), "mail : support@zantoril.example");
  EXPECT_EQ(InfoForm1->Label2->Caption(), "url : www.zantoril.example");
  EXPECT_EQ(InfoForm1->SpeedButton2->Caption(), "CLOSE (&X)");
  WhileShown([] {
    const QImage shot = testing_support::SaveScreenshot(InfoForm1->Widget(), "about_window");
    ASSERT_EQ(shot.size(), QSize(248, 128));
    EXPECT_EQ(shot.pixelColor(240, 64), QColor(Qt::white)) << "the white panel";
    int orange = 0;
    for (int y = 69; y < 97; ++y)
      for (int x = 65; x < 185; ++x) {
        const QColor c = shot.pixelColor(x, y);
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
    QTest::mouseClick(InfoForm1->SpeedButton3->Widget(), Qt::LeftButton, {}, QPoint(117, 5));
    EXPECT_TRUE(InfoForm1->Visible());
  });
  const auto calls = win::ShellLog();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].owner, InfoForm1->Handle());
  EXPECT_EQ(calls[0].verb.value_or("<null>"), "OPEN");
  EXPECT_EQ(calls[0].file.value_or(""), "http://www.zantoril.example/");
  EXPECT_EQ(calls[0].params.value_or("<null>"), "");
  EXPECT_EQ(calls[0].showCmd, SW_SHOW);
  EXPECT_EQ(calls[0].url, QUrl("http://www.zantoril.example/"));
  EXPECT_EQ(calls[1].owner, nullptr);
  EXPECT_FALSE(calls[1].verb.has_value());
  EXPECT_EQ(calls[1].file.value_or(""), "MailTo:support@zantoril.example");
  EXPECT_FALSE(calls[1].params.has_value());
  EXPECT_FALSE(calls[1].dir.has_value());
  EXPECT_EQ(calls[1].showCmd, SW_SHOWNORMAL);
  EXPECT_EQ(calls[1].url.scheme(), "mailto");
}

TEST_F(AboutWindow, CloseButtonAndAcceleratorEndTheModalShowing) {
  WhileShown([] { QTest::mouseClick(InfoForm1->SpeedButton2->Widget(), Qt::LeftButton); });
  EXPECT_FALSE(InfoForm1->Visible());
  WhileShown([] { QTest::keyClick(InfoForm1->Widget(), Qt::Key_X, Qt::AltModifier); });
  EXPECT_FALSE(InfoForm1->Visible());
}

TEST_F(AboutWindow, MakesNoSoundWhateverTheToggles) {
  MainForm1->SSButton19->SetDown(true);
  MainForm1->SSButton20->SetDown(true);
  audio::PlaybackLog::Instance().Clear();
  WhileShown([] {
    QTest::mouseClick(InfoForm1->SpeedButton1->Widget(), Qt::LeftButton);
    QTest::mouseClick(InfoForm1->SpeedButton3->Widget(), Qt::LeftButton);
    QTest::mouseClick(InfoForm1->SpeedButton2->Widget(), Qt::LeftButton);
  });
  EXPECT_TRUE(audio::PlaybackLog::Instance().Snapshot().empty());
}

}  // namespace
