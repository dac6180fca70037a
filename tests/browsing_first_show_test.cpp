// The browsing window's first showing: the selection it takes from the page
// that start-up filled, and what the sub window then says about it. A blank
// first panel (an empty folder, or a first file that failed to load) is no
// selection: no kind, no name, no action buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/SpeedButton.h"
#include "tests/support/BrowsingTest.h"

namespace {

using testing_support::BrowsingTest;
using testing_support::Click;

struct FirstShowCase {
  const char* name;
  const char* settings;            // Orvanta.ini before the boot
  std::vector<const char*> files;  // "bad:" + name writes a file that fails to load
  int selMediaType;
  const char* selName;  // bare name, or "" for no selection
  const char* kind;
  bool viewAndFolder;
  bool printAndCopy;
};

void PrintTo(const FirstShowCase& c, std::ostream* os) { *os << c.name; }

class FirstShow : public BrowsingTest, public ::testing::WithParamInterface<FirstShowCase> {};

TEST_P(FirstShow, TakesTheSelectionFromAFirstPanelThatShowsAFile) {
  const FirstShowCase& c = GetParam();
  for (const std::string file : c.files) {
    if (file.rfind("bad:", 0) == 0) testing_support::WriteBrokenFile(folder_.File(file.substr(4)));
    else testing_support::WritePicture(folder_.File(file), 0x3060C0u);
  }
  WriteSettings(c.settings);
  Boot();
  ShowMainForm();
  // The folder is chosen while the browsing window has not been shown yet,
  // so the browse entry's first showing reads this folder's page.
  ChooseFolder(Dir());
  ASSERT_EQ(MainForm1->Shown, 0);
  Click(TitleForm1->SpeedButton1);
  ProcessEvents(20);
  ASSERT_EQ(MainForm1->Shown, 1);

  EXPECT_EQ(MainForm1->SelMediaType, c.selMediaType);
  // The panel's FileName as the page fill wrote it: the list's bare name.
  EXPECT_EQ(MainForm1->SelFileName, c.selName);
  TSubForm1& sub = *SubForm1;
  EXPECT_EQ(sub.SLabel2->Caption(), c.kind);
  EXPECT_EQ(sub.SLabel4->Caption(), c.selName);
  EXPECT_EQ(sub.SLabel6->Caption(), Dir());
  EXPECT_EQ(sub.SSButton1->Enabled(), c.viewAndFolder);
  EXPECT_EQ(sub.SSButton6->Enabled(), c.viewAndFolder);
  EXPECT_EQ(sub.SSButton4->Enabled(), c.printAndCopy);
  EXPECT_EQ(sub.SSButton5->Enabled(), c.printAndCopy);
  EXPECT_TRUE(sub.SSButton9->Enabled());
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FirstShow,
    ::testing::Values(FirstShowCase{"EmptyFolderOnePanel", "", {}, 0, "", "不明", false, false},
                      FirstShowCase{"EmptyFolderFourPanels", "[SET0]\nSHEET=3\n", {}, 0, "", "不明", false, false},
                      FirstShowCase{"FailedFirstFileOnePanel", "", {"bad:a.png", "b.png"}, 0, "", "不明", false, false},
                      FirstShowCase{"FailedFirstFileSixteenPanels",
                                    "[SET0]\nSHEET=5\n",
                                    {"bad:a.png", "b.png", "c.png"},
                                    0,
                                    "",
                                    "不明",
                                    false,
                                    false},
                      FirstShowCase{"PictureFirstTwoPanels", "[SET0]\nSHEET=2\n", {"a.png", "bad:b.png"}, 1, "a.png", "イメージ", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
