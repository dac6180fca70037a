// Presses and double-clicks on the browsing window's media panels: which
// panel becomes the selection, what the sub window and the mini-map show,
// which cues play and what reaches the shell.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>

#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/win/FileNameText.h"
#include "platform/win/Shell.h"
#include "tests/support/BrowsedFolder.h"

namespace {

using testing_support::BrowsedFolderTest;

// The tests put files in a folder, browse it, choose a layout, then press or double-click a panel.
// The outcome is read from several places that have to agree: the panels' back colours, the
// mini-map cells and label on SubForm1, the Sel fields of MainForm1, the recorded cues and the
// shell log. Files are added before BrowseFolder, which fills the page from them. ClearCues comes
// right before the action under test, so that sounds from browsing or earlier presses are not
// counted.
constexpr TColor kBlue = 0xFF0000;
// These are indexes into layouts::kLayouts and start at 0, whereas panels and cells within a
// layout are numbered from 1.
constexpr int kOne = 0, kTwo = 1, kFour = 2, kEight = 3, kSixteen = 4;  // layouts

TGKitMultimediaPlay* PanelOf(int layout, int k) { return layouts::MediaPanel(*MainForm1, layout, k); }
TShape* CellOf(int layout, int k) { return layouts::MiniMapCell(*SubForm1, layout, k); }

// The numbers of the blue panels and of the solid cells of a layout.
std::vector<int> BluePanels(int layout) {
  // TColor keeps blue in its high byte, so kBlue is pure blue. The whole list is returned, not the
  // first hit, so that comparing it with {7} also proves that the panel selected before has lost
  // its colour.
  std::vector<int> blue;
  for (int k = 1; k <= layouts::kLayouts[static_cast<size_t>(layout)].panels; ++k)
    if (PanelOf(layout, k)->BackColor() == kBlue) blue.push_back(k);
  return blue;
}
// A selection marks its cell by the brush style, so a cell left solid from an earlier selection
// shows up here as an extra number.
std::vector<int> SolidCells(int layout) {
  std::vector<int> solid;
  for (int k = 1; k <= layouts::kLayouts[static_cast<size_t>(layout)].panels; ++k)
    if (CellOf(layout, k)->Brush().Style() == bsSolid) solid.push_back(k);
  return solid;
}

using PanelSelection = BrowsedFolderTest;

// The shell calls recorded since the suite's set-up.
std::vector<win::ShellCall> ShellCalls() { return win::ShellLog(); }

// Ten pictures on sixteen panels leave panels 11 to 16 blank, and panel 7 holds p07.png.
TEST_F(PanelSelection, SixteenPanelsPressOnSevenMarksOnlySeven) {
  AddPictures(10);
  BrowseFolder();
  ChooseLayoutAndSettle(kSixteen);
  ASSERT_EQ(MainForm1->FileCount, 10);
  ASSERT_EQ(BluePanels(kSixteen), std::vector<int>{1}) << "the page fill selects the first panel";
  // Taken before the press, so that the last check compares the eight-panel layout with its own
  // earlier state and needs no assumption about what that was.
  const std::vector<int> eightBefore = BluePanels(kEight);
  Press(PanelOf(kSixteen, 7));
  EXPECT_EQ(BluePanels(kSixteen), std::vector<int>{7});
  EXPECT_EQ(SolidCells(kSixteen), std::vector<int>{7});
  // SolidCells finds cells through the same lookup, so a wrong mapping would go unnoticed there.
  // This line ties number 7 to the actual shape.
  EXPECT_EQ(CellOf(kSixteen, 7), SubForm1->Shape16_7);
  EXPECT_EQ(MainForm1->SelFileName, "p07.png");
  EXPECT_EQ(MainForm1->SelMediaType, 1);
  EXPECT_EQ(SubForm1->SLabel4->Caption(), "p07.png");
  EXPECT_EQ(BluePanels(kEight), eightBefore) << "another layout's panels are left alone";
}

// One mouse button and what it should do to the sub window; the name becomes the suffix of the
// test's name.
struct ButtonCase {
  const char* name;
  Qt::MouseButton button;
  bool showsSubWindow;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ButtonCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// The parameter interface is mixed in because the base fixture has no parameter of its own. Both
// TEST_P bodies run for each of the three buttons, which makes six tests.
class PressButtons : public PanelSelection, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PressButtons, AFilePanelIsSelectedAndOnlyTheRightButtonShowsTheSubWindow) {
  AddPictures(4);
  BrowseFolder();
  ChooseLayoutAndSettle(kFour);
  // With the sub window closed first, its being visible at the end can be due to the press alone.
  SubForm1->Close();
  ClearCues();
  Press(PanelOf(kFour, 3), GetParam().button);
  EXPECT_EQ(BluePanels(kFour), std::vector<int>{3});
  EXPECT_EQ(SolidCells(kFour), std::vector<int>{3});
  EXPECT_EQ(MainForm1->SelFileName, "p03.png");
  EXPECT_EQ(SubForm1->SLabel4->Caption(), "p03.png");
  EXPECT_EQ(MainForm1->IgnoreDblClick, 0);
  // A selection plays exactly one effect and no voice; the voice belongs to opening a file.
  EXPECT_EQ(Effects(), std::vector<std::string>{"Se_02.wav"});
  EXPECT_TRUE(Voices().empty());
  EXPECT_EQ(SubForm1->Visible(), GetParam().showsSubWindow);
}

TEST_P(PressButtons, ABlankPanelSelectsNothingAndShowsNothing) {
  AddPictures(2);
  BrowseFolder();
  ChooseLayoutAndSettle(kFour);
  // Panel 2 is selected first, so the blank press has a selection to leave untouched. With two
  // pictures on four panels, 3 and 4 are blank.
  Press(PanelOf(kFour, 2));
  SubForm1->Close();
  ClearCues();
  // A blank panel is one that holds the blank image's full path. If panel 4 held anything else,
  // the checks below would prove nothing, so the test stops here.
  ASSERT_EQ(PanelOf(kFour, 4)->FileName(), win::FileNameToWide(MainForm1->BlankImagePath()));
  Press(PanelOf(kFour, 4), GetParam().button);
  EXPECT_EQ(MainForm1->IgnoreDblClick, 1);
  EXPECT_EQ(BluePanels(kFour), std::vector<int>{2});
  EXPECT_EQ(SolidCells(kFour), std::vector<int>{2});
  EXPECT_EQ(MainForm1->SelFileName, "p02.png");
  EXPECT_EQ(SubForm1->SLabel4->Caption(), "p02.png");
  EXPECT_TRUE(Effects().empty());
  EXPECT_FALSE(SubForm1->Visible());
}

INSTANTIATE_TEST_SUITE_P(EachButton, PressButtons,
                         ::testing::Values(ButtonCase{"Left", Qt::LeftButton, false},
                                           ButtonCase{"Middle", Qt::MiddleButton, false},
                                           ButtonCase{"Right", Qt::RightButton, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelSelection, PressingTheSelectedPanelAgainRepeatsEveryStep) {
  AddPictures(2);
  BrowseFolder();
  ChooseLayoutAndSettle(kTwo);
  Press(PanelOf(kTwo, 2));
  // The planted caption shows whether the second press writes the label again: a shortcut for
  // "already selected" would leave "stale" standing.
  SubForm1->SLabel4->SetCaption("stale");
  ClearCues();
  Press(PanelOf(kTwo, 2));
  EXPECT_EQ(Effects(), std::vector<std::string>{"Se_02.wav"});
  EXPECT_EQ(SubForm1->SLabel4->Caption(), "p02.png");
  EXPECT_EQ(BluePanels(kTwo), std::vector<int>{2});
}

TEST_F(PanelSelection, TheOnePanelLayoutKeepsItsColourButStillSelects) {
  AddFixture("image_png_palette.png", "a.png");
  AddFixture("sound_s16.wav", "b.wav");
  BrowseFolder();
  ChooseLayoutAndSettle(kOne);
  // The colour is remembered, not compared with kBlue, because what matters is that the press
  // leaves it as it was.
  const TColor colour = PanelOf(kOne, 1)->BackColor();
  const std::vector<int> fourBefore = BluePanels(kFour);
  // Both fields are spoilt on purpose. The page fill may have set them already, and the checks
  // should see what the press itself writes.
  MainForm1->SelFileName = "stale";
  MainForm1->SelMediaType = 0;
  Press(PanelOf(kOne, 1));
  EXPECT_EQ(PanelOf(kOne, 1)->BackColor(), colour);
  EXPECT_EQ(SubForm1->Shape1_1->Brush().Style(), bsSolid);
  EXPECT_EQ(MainForm1->SelFileName, "a.png");
  EXPECT_EQ(MainForm1->SelMediaType, 1);
  EXPECT_EQ(SubForm1->SLabel4->Caption(), "a.png");
  EXPECT_EQ(BluePanels(kFour), fourBefore);
}

TEST_F(PanelSelection, ANameThatDiffersFromTheBlankImageInCaseIsAFile) {
  AddPictures(1);
  BrowseFolder();
  ChooseLayoutAndSettle(kTwo);
  // A picture beside the blank image whose name differs in one letter's case.
  std::string blank = MainForm1->BlankImagePath();
  std::string lookalike = blank;
  // Counting back the 9 characters of "Black.bmp" lands on its B: in "/x/Black.bmp", 12 long, that
  // is index 3. The folder part is left alone.
  lookalike[lookalike.size() - std::string("Black.bmp").size()] = 'b';
  testing_support::CopyMediaFixture("image_bmp_24bit.bmp", lookalike);
  // The picture lies outside the browsed folder, so its full path is put on the panel by hand.
  // That is why SelFileName is a whole path below, while the label shows the bare name.
  PanelOf(kTwo, 2)->SetFileName(win::FileNameToWide(lookalike));
  ClearCues();
  Press(PanelOf(kTwo, 2));
  EXPECT_EQ(MainForm1->IgnoreDblClick, 0);
  EXPECT_EQ(BluePanels(kTwo), std::vector<int>{2});
  EXPECT_EQ(MainForm1->SelFileName, lookalike);
  EXPECT_EQ(SubForm1->SLabel4->Caption(), "black.bmp");
  EXPECT_EQ(Effects().size(), 1u);
}

TEST_F(PanelSelection, AFileNamedBlackBmpInTheFolderIsSelectedAndOpened) {
  AddFixture("image_bmp_24bit.bmp", "Black.bmp");
  AddPictures(1);
  BrowseFolder();
  ChooseLayoutAndSettle(kTwo);
  // The panel holds the bare name and the blank image is known by its full path, so the two stay
  // distinct although the file names are equal.
  ASSERT_EQ(PanelOf(kTwo, 1)->FileName(), "Black.bmp");
  // Selecting the other panel first means that the double-click has to move the selection back to
  // panel 1.
  Press(PanelOf(kTwo, 2));
  DoubleClick(PanelOf(kTwo, 1));
  EXPECT_EQ(BluePanels(kTwo), std::vector<int>{1});
  EXPECT_EQ(MainForm1->SelFileName, "Black.bmp");
  const auto calls = ShellCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file, folder_.File("Black.bmp"));
}

TEST_F(PanelSelection, ADoubleClickAfterABlankPressOpensTheFileWithTheVoice) {
  AddPictures(2);
  BrowseFolder();
  ChooseLayoutAndSettle(kFour);
  // This press leaves IgnoreDblClick at 1, and that mark must not swallow the double-click on a
  // different panel that follows.
  Press(PanelOf(kFour, 4));
  ASSERT_EQ(MainForm1->IgnoreDblClick, 1);
  ClearCues();
  DoubleClick(PanelOf(kFour, 2));
  EXPECT_EQ(Voices(), std::vector<std::string>{"Vo_m17.wav"});
  const auto calls = ShellCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].verb, "OPEN");
  EXPECT_EQ(calls[0].file, folder_.File("p02.png"));
  EXPECT_EQ(calls[0].params, "");
  EXPECT_EQ(calls[0].dir, "");
  // 5 is SW_SHOW. The parameters and folder are passed as empty strings, not as null, which the
  // log would tell apart.
  EXPECT_EQ(calls[0].showCmd, 5);
  EXPECT_EQ(calls[0].owner, MainForm1->Handle());
  EXPECT_EQ(MainForm1->OpenPath, folder_.File("p02.png"));
}

TEST_F(PanelSelection, ADoubleClickOnABlankPanelDoesNothing) {
  AddPictures(2);
  BrowseFolder();
  ChooseLayoutAndSettle(kFour);
  ClearCues();
  DoubleClick(PanelOf(kFour, 3));
  EXPECT_TRUE(Voices().empty());
  EXPECT_TRUE(Effects().empty());
  EXPECT_TRUE(ShellCalls().empty());
  // A single press on a blank panel leaves 1 here; after the double-click the mark is back at 0.
  // The selection is still panel 1 from the page fill.
  EXPECT_EQ(MainForm1->IgnoreDblClick, 0);
  EXPECT_EQ(BluePanels(kFour), std::vector<int>{1});
}

TEST_F(PanelSelection, InAnEmptyFolderNoPressOrDoubleClickDoesAnything) {
  BrowseFolder();
  ChooseLayoutAndSettle(kFour);
  ASSERT_EQ(MainForm1->FileCount, 0);
  SubForm1->Close();
  ClearCues();
  for (int k = 1; k <= 4; ++k) {
    // The right button is used because it is the one that would bring up the sub window on a file
    // panel.
    Press(PanelOf(kFour, k), Qt::RightButton);
    DoubleClick(PanelOf(kFour, k));
  }
  EXPECT_TRUE(Effects().empty());
  EXPECT_TRUE(Voices().empty());
  EXPECT_TRUE(ShellCalls().empty());
  EXPECT_FALSE(SubForm1->Visible());
  EXPECT_TRUE(MainForm1->SelFileName.empty());
}

// Names that a command line would split or take for an option reach the
// shell whole, as the one path of the file.
class AwkwardNames : public PanelSelection, public ::testing::WithParamInterface<const char*> {};

TEST_P(AwkwardNames, TheDoubleClickHandsTheWholePathAsOneArgument) {
  const std::string name = GetParam();
  AddFixture("image_png_palette.png", name);
  BrowseFolder();
  ChooseLayoutAndSettle(kOne);
  ASSERT_EQ(MainForm1->FileCount, 1);
  DoubleClick(PanelOf(kOne, 1));
  const auto calls = ShellCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file, folder_.File(name));
  // Turning the URL's path back into file name bytes and comparing those shows that even a byte
  // that is not valid UTF-8 survives the trip.
  EXPECT_EQ(win::WideToFileName(calls[0].url.toLocalFile()), folder_.File(name));
}

// No name generator is given, so the tests are numbered; these strings could not serve as test
// names. In the last one the space after \xE9 also ends the hex escape.
INSTANTIATE_TEST_SUITE_P(Names, AwkwardNames,
                         ::testing::Values("two words.png", "say \"cheese\" 'now'.png", "-rf.png", "line\nbreak.png",
                                           "semi;colon $HOME.png", "not \xE9 utf-8.png"));

}  // namespace
