// Choices in the browsing window over real folders: the folder tree, the
// file-type list, the effect list and its codes in every page change, the
// display toggles, the sound cues of each control, and the start-up that
// restores the saved layout, effect and toggles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FolderView.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/win/SoundCall.h"
#include "tests/support/BrowsingTest.h"

namespace fs = std::filesystem;

namespace {

using testing_support::BrowsingTest;
using testing_support::Click;
using testing_support::NodeFor;
using testing_support::WritePicture;
using testing_support::WritePictures;

// The current folder belongs to the whole process and comes back with links resolved, which is why
// the tests compare it with fs::canonical of the expected path rather than the path as typed.
std::string Cwd() { return fs::current_path().string(); }

// Most tests here work by marking: write a code that no effect entry uses into the panels, run one
// action, then read the codes back. An unchanged mark proves the action wrote nothing, and a new
// common value proves it reached each panel.
class Choices : public BrowsingTest {
 protected:
  // Writes `code` into every panel's Effect, so that a later write shows.
  void MarkEffects(int code) {
    // The loop covers the panels of all five layouts, 1 + 2 + 4 + 8 + 16 = 31, so panels of hidden
    // layouts are marked too.
    for (TGKitMultimediaPlay* p : MainForm1->AllMediaPanels()) p->SetEffect(code);
  }
  // The one Effect all 31 panels hold; -100 when they differ.
  int CommonEffect() const {
    // Any panel can serve as the reference, since a single difference ends the search. The result
    // -100 is neither the mark -1 nor a code expected in these tests, so a half-finished write
    // fails whichever value a test looks for.
    const int first = MainForm1->Image1_1->Effect();
    for (TGKitMultimediaPlay* p : MainForm1->AllMediaPanels())
      if (p->Effect() != first) return -100;
    return first;
  }
  // Creating a folder that already exists is no error here, and missing parents are made as well.
  std::string Sub(const std::string& name) {
    const std::string path = Dir() + "/" + name;
    fs::create_directories(path);
    return path;
  }
};

// ---------------------------------------------------------------- the tree

TEST_F(Choices, TheComputersNodeAndTheFolderAlreadyBrowsedChangeNothing) {
  // With one panel per page, one step forward gives page 2 and file index 1. Starting away from
  // page 1 matters: a wrongly repeated folder change would go back to page 1 and be noticed.
  const std::vector<std::string> names = WritePictures(Dir(), 6);
  BootAndBrowse();
  ChooseFolder(Dir());
  Click(MainForm1->SSButton13);
  ASSERT_EQ(MainForm1->PageNo, 2);
  const std::string cwd = Cwd();

  const struct {
    const char* what;
    std::function<TTreeNode*()> node;
  } cases[] = {
      {"computer", [] { return MainForm1->FolderView1->TopNode(); }},
      {"the same folder again", [this] { return NodeFor(MainForm1->FolderView1, Dir()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The marks are renewed for each case, so a write caused by the first node cannot be mistaken
    // for one caused by the second.
    MarkEffects(-1);
    MainForm1->Image1_1->SetFileName("");  // a page fill would write it again
    MainForm1->FolderView1->SetSelected(c.node());
    EXPECT_EQ(MainForm1->PageNo, 2);
    EXPECT_EQ(MainForm1->FileIndex, 1);
    EXPECT_EQ(Cwd(), cwd);
    EXPECT_EQ(MainForm1->FileListBox1->Items().Count(), 6);
    EXPECT_EQ(CommonEffect(), -1) << "no effect code is written";
    EXPECT_EQ(PanelFile(0, 1), "") << "the page is not filled again";
    // Between the two, another selection so the same node can be chosen anew.
    MainForm1->FolderView1->SetSelected(nullptr);
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Choices, TheStartFoldersNodeRightAfterStartUpChangesNothingButPlaysTheEffect) {
  BootAndBrowse();
  // The list already stands on the root after start-up, so selecting the root's node below names
  // the folder that is already browsed. Without this precondition the test would exercise a real
  // folder change.
  ASSERT_EQ(MainForm1->FileListBox1->Directory(), "/");
  MainForm1->SSButton20->SetDown(true);
  const int pageNo = MainForm1->PageNo, fileIndex = MainForm1->FileIndex;
  MarkEffects(-1);
  MainForm1->Image1_1->SetFileName("");  // a page fill would write it again
  // Cleared last, after the set-up, so that the log holds only what the selection itself plays.
  audio::PlaybackLog::Instance().Clear();
  MainForm1->FolderView1->SetSelected(MainForm1->FolderView1->TopNode()->FindChild("/"));
  EXPECT_EQ(Cwd(), "/");
  EXPECT_EQ(MainForm1->PageNo, pageNo);
  EXPECT_EQ(MainForm1->FileIndex, fileIndex);
  EXPECT_EQ(CommonEffect(), -1) << "no effect code is written";
  EXPECT_EQ(PanelFile(0, 1), "") << "the page is not filled again";
  std::vector<std::string> effects;
  // Voice cues are left out of the comparison, which then demands exactly one effect: the
  // selection sounds even though the folder, page and panels stay as they were.
  for (const auto& r : audio::PlaybackLog::Instance().Snapshot())
    if (r.what == audio::CueKind::Effect) effects.push_back(r.path);
  EXPECT_EQ(effects, std::vector<std::string>{"Se_01.wav"});
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Choices, ARightButtonPressOnANodeChangesTheFolder) {
  WritePictures(Sub("right"), 2);
  BootAndBrowse();
  TTreeNode* node = NodeFor(MainForm1->FolderView1, Dir() + "/right");
  ASSERT_NE(node, nullptr);
  // A node has a row on screen only when its ancestors are open, so the top node and the direct
  // parent are expanded first. The events processed afterwards let the view lay out its rows
  // before the rectangle is read.
  MainForm1->FolderView1->TopNode()->Expand();
  node->Parent()->Expand();
  ProcessEvents(20);
  const TRect r = node->DisplayRect();
  ASSERT_GT(r.bottom, r.top) << "the node's row is on screen";
  // Only the press is sent, with no release, so the folder must change on the press itself. It
  // goes to the viewport, at the middle of the node's row.
  QTest::mousePress(MainForm1->FolderView1->Viewport(), Qt::RightButton, {},
                    QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  EXPECT_EQ(Cwd(), fs::canonical(Dir() + "/right").string());
  EXPECT_EQ(MainForm1->FileCount, 2);
  EXPECT_EQ(PanelFile(0, 1), "f00.bmp");
}

TEST_F(Choices, TheSelectedNodeTakesTheShellsOpenFolderImage) {
  BootAndBrowse();
  TTreeNode* root = MainForm1->FolderView1->TopNode()->FindChild("/");
  ASSERT_NE(root, nullptr);
  // The drive image is checked first, so that the open-folder image seen afterwards can only come
  // from the selection.
  ASSERT_EQ(root->SelectedIndex(), kDriveImage);
  MainForm1->FolderView1->SetSelected(root);
  EXPECT_EQ(root->SelectedIndex(), kOpenFolderImage);
  // The computer's node carries no folder: the shell gives no index, so it keeps its image.
  TTreeNode* computer = MainForm1->FolderView1->TopNode();
  MainForm1->FolderView1->SetSelected(computer);
  EXPECT_EQ(computer->SelectedIndex(), kComputerImage);
}

TEST_F(Choices, BrowsingTheDriveRootMakesItCurrentWithItsTrailingSeparator) {
  BootAndBrowse();
  // Moving away from the root first makes the selection below a real folder change. Right after
  // start-up the root is already browsed and selecting it would be skipped.
  ChooseFolder(Dir());
  MainForm1->FolderView1->SetSelected(MainForm1->FolderView1->TopNode()->FindChild("/"));
  EXPECT_EQ(Cwd(), "/");
  EXPECT_EQ(MainForm1->FileListBox1->Directory(), "/");
  EXPECT_EQ(MainForm1->Label2->Caption(), "/");
}

// ------------------------------------------------------------- file types

TEST_F(Choices, FileTypesListTheirMasksNamesAndKinds) {
  // The names mix upper and lower case to show that masks ignore case and that sorting does too:
  // PHOTO.JPG comes after p.png, whereas plain byte order would put it before b.bmp. The dot file
  // is listed like the others, and readme.txt matches no mask.
  const std::string d = Dir();
  for (const char* n : {"PHOTO.JPG", "x.jpeg", "x.jpe", "p.png", ".b.png", "s.wav", "m.mid", "v.avi", "v.MPG",
                        "t.tif", "t.TIFF", "c.pcx", "b.bmp", "w.wave", "k.midi", "readme.txt"})
    testing_support::WriteBrokenFile(d + "/" + n);  // the list reads names, not contents
  // A folder whose name fits *.bmp. It would turn up under entries 0, 1 and 4 if the list took
  // folders for files.
  fs::create_directory(d + "/a.bmp");
  BootAndBrowse();
  ChooseFolder(d);
  const struct {
    int index;
    std::vector<std::string> listed;
  } cases[] = {
      {0, {".b.png", "b.bmp", "c.pcx", "k.midi", "m.mid", "p.png", "PHOTO.JPG", "s.wav", "t.tif", "t.TIFF", "v.avi",
           "v.MPG", "w.wave", "x.jpe", "x.jpeg"}},
      {1, {".b.png", "b.bmp", "c.pcx", "p.png", "PHOTO.JPG", "t.tif", "t.TIFF", "x.jpe", "x.jpeg"}},
      {2, {"v.avi", "v.MPG"}},
      {3, {"k.midi", "m.mid", "s.wav", "w.wave"}},
      {4, {"b.bmp"}},
      {5, {"t.tif", "t.TIFF"}},
      {6, {"PHOTO.JPG", "x.jpe", "x.jpeg"}},
      {7, {"c.pcx"}},
      {8, {".b.png", "p.png"}},
      {9, {"v.avi"}},
      {10, {"v.MPG"}},
      {11, {"s.wav", "w.wave"}},
      {12, {"k.midi", "m.mid"}},
  };
  // Entry 0 is already chosen when the loop starts, so its case checks the list that the folder
  // choice read. The later cases each change the mask and read the folder again.
  for (const auto& c : cases) {
    PickFileType(c.index);
    EXPECT_EQ(MainForm1->FileListBox1->Items().Items(), c.listed) << MainForm1->ComboBox3->Items()[c.index];
    EXPECT_EQ(MainForm1->FileCount, static_cast<int>(c.listed.size()));
    EXPECT_EQ(MainForm1->PageNo, 1);
  }
}

TEST_F(Choices, BothListsHoldTheirEntriesInOrderWithTheirMasksAndLooks) {
  BootAndBrowse();
  const struct {
    const char* entry;
    const char* mask;
  } types[] = {
      {"LOAD-ぜんぶ", "*.bmp;*.tif;*.tiff;*.jpg;*.jpeg;*.jpe;*.pcx;*.png;*.avi;*.mpg;*.mpeg;*.wav;*.wave;*.mid;*.midi"},
      {"LOAD-ｲﾒｰｼﾞのみ", "*.bmp;*.tif;*.tiff;*.jpg;*.jpeg;*.jpe;*.pcx;*.png"},
      {"LOAD-ﾑｰﾋﾞｰのみ", "*.avi;*.mpg;*.mpeg"},
      {"LOAD-ｻｳﾝﾄﾞのみ", "*.wav;*.wave;*.mid;*.midi"},
      {"LOAD-BMPｲﾒｰｼﾞのみ", "*.bmp"},
      {"LOAD-TIFFｲﾒｰｼﾞのみ", "*.tif;*.tiff"},
      {"LOAD-JPEGｲﾒｰｼﾞのみ", "*.jpg;*.jpeg;*.jpe"},
      {"LOAD-PCXｲﾒｰｼﾞのみ", "*.pcx"},
      {"LOAD-PNGｲﾒｰｼﾞのみ", "*.png"},
      {"LOAD-AVIﾑｰﾋﾞｰのみ", "*.avi"},
      {"LOAD-MPEGﾑｰﾋﾞｰのみ", "*.mpg;*.mpeg"},
      {"LOAD-WAVEｻｳﾝﾄﾞのみ", "*.wav;*.wave"},
      {"LOAD-MIDIｻｳﾝﾄﾞのみ", "*.mid;*.midi"},
  };
  TComboBox& fileTypes = *MainForm1->ComboBox3;
  // An assertion rather than an expectation, because the loop below indexes entries up to 12.
  ASSERT_EQ(fileTypes.Items().Count(), 13);
  EXPECT_EQ(fileTypes.ItemIndex(), 0) << "entry 0 from start-up on";
  EXPECT_EQ(MainForm1->FileListBox1->Mask(), types[0].mask) << "the form's mask is entry 0's";
  // Counting down makes each pick a real change: entry 0 is selected at start-up, so 12 comes
  // first and 0 is reached again from 1. Counting up would begin with an entry that is already
  // chosen, which would prove nothing about its mask.
  for (int i = 12; i >= 0; --i) {
    EXPECT_EQ(fileTypes.Items()[i], types[i].entry) << i;
    PickFileType(i);
    EXPECT_EQ(MainForm1->FileListBox1->Mask(), types[i].mask) << types[i].entry;
  }
  EXPECT_EQ(fileTypes.Style(), csDropDownList);
  EXPECT_EQ(fileTypes.DropDownCount(), 14);
  EXPECT_EQ(fileTypes.Color(), 16448250);
  EXPECT_EQ(fileTypes.Font().Color(), clNavy);
  EXPECT_EQ(fileTypes.Hint(), " 表示対象のファイル形式");

  const char* effects[] = {"EFFECT-なし", "EFFECT-ﾌｪｰﾄﾞﾁｪﾝｼﾞ", "EFFECT-ﾌｪｰﾄﾞｲﾝｱｳﾄ",
                           "EFFECT-ｽｸﾛｰﾙｲﾝｱｳﾄ", "EFFECT-ｽﾗｲﾄﾞ", "EFFECT-ﾜｲﾌﾟ"};
  TComboBox& effectList = *MainForm1->ComboBox1;
  ASSERT_EQ(effectList.Items().Count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(effectList.Items()[i], effects[i]) << i;
  // Unlike the file-type list, which starts on entry 0, this one starts with nothing selected.
  EXPECT_EQ(effectList.ItemIndex(), -1) << "no entry without a saved one";
  EXPECT_EQ(effectList.Style(), csDropDownList);
  EXPECT_EQ(effectList.Color(), 16119285);
  EXPECT_EQ(effectList.Font().Color(), clNavy);
  EXPECT_EQ(effectList.Hint(), " ページ移動時のエフェクト効果(イメージ)");
}

TEST_F(Choices, TheFileTypeAlreadyChosenReadsNoListButFillsPageOneAgain) {
  // Five files in the four-panel layout make two pages, so the step forward below lands on page 2
  // and a return to page 1 can be seen.
  WritePictures(Dir(), 5);
  BootAndBrowse();
  ChooseFolder(Dir());
  PickFileType(0);
  ChooseLayout(2);
  Click(MainForm1->SSButton13);
  ASSERT_EQ(MainForm1->PageNo, 2);
  // Added after the folder was read. The count stays 5 as long as the old list is kept, and would
  // become 6 if the folder were read again.
  WritePicture(Dir() + "/late.bmp", 0xFFFFFF);
  PickEffect(3);
  // Marked after the effect is picked, so that the 44 found below, the forward code of entry 3,
  // must come from the page fill.
  MarkEffects(-1);
  PickFileType(0);
  EXPECT_EQ(MainForm1->FileCount, 5) << "the list is not read again";
  EXPECT_EQ(MainForm1->PageNo, 1);
  EXPECT_EQ(MainForm1->FileIndex, 0);
  EXPECT_EQ(CommonEffect(), 44);
  EXPECT_EQ(PanelFile(2, 1), "f00.bmp");
  // No entry selected: the mask stays, the page is filled all the same.
  MainForm1->ComboBox3->SetItemIndex(-1);
  // The handler is called directly, with no sender, to run it while no entry is selected. The
  // count still being 5 shows that it did not read the folder again, as late.bmp is there to be
  // found.
  MainForm1->ComboBox3Change(nullptr);
  EXPECT_EQ(MainForm1->FileCount, 5);
  EXPECT_EQ(MainForm1->PageNo, 1);
}

TEST_F(Choices, AnEmptyFolderGivesAnEmptyPage) {
  const std::string empty = Sub("empty");
  WritePictures(Dir(), 3);
  BootAndBrowse();
  ChooseFolder(Dir());
  // Coming from a folder with three files shows that the old count, page and picture are cleared,
  // not merely that the starting values are empty.
  ChooseFolder(empty);
  EXPECT_EQ(MainForm1->FileCount, 0);
  // The page number stays at 1 even without files, while the caption below reads 0/0, so the two
  // must not be taken for the same value.
  EXPECT_EQ(MainForm1->PageNo, 1);
  EXPECT_EQ(MainForm1->FileIndex, 0);
  EXPECT_EQ(PanelFile(0, 1), Blank());
  EXPECT_EQ(MainForm1->SLabel3->Caption(), "0/0 Page");
  EXPECT_EQ(MainForm1->SLabel2->Caption(), "0 File");
}

// ---------------------------------------------------------------- effects

TEST_F(Choices, EveryPageChangeWritesTheChosenPairsCode) {
  // Twenty files in four panels make five pages, so next, last, previous and first move through
  // pages 2, 5, 4 and 1, and each click has a page to go to.
  WritePictures(Dir(), 20);
  const std::string other = Sub("other");
  WritePictures(other, 2);
  BootAndBrowse();
  ChooseFolder(Dir());
  ChooseLayout(2);
  // Each effect entry stands for two codes, one for going forward and one for going back. Entry 3,
  // for example, writes 44 on next and 53 on previous, while entry 5 writes 71 both ways.
  const struct {
    int entry, next, back;
  } pairs[] = {{0, 0, 0}, {1, 4, 4}, {2, 3, 3}, {3, 44, 53}, {4, 64, 63}, {5, 71, 71}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(MainForm1->ComboBox1->Items()[p.entry]);
    MarkEffects(-1);
    // Picking an entry only stores the pair in EffectNext and EffectBack. The panels receive a
    // code at the next page change, which is why the marks are still in place afterwards.
    PickEffect(p.entry);
    EXPECT_EQ(MainForm1->EffectNext, p.next);
    EXPECT_EQ(MainForm1->EffectBack, p.back);
    EXPECT_EQ(CommonEffect(), -1) << "choosing touches no panel";
    // Order matters, as the steps build on each other. The layout and the folder are each changed
    // and then put back, so the next pair starts from the same ones. Layout, file-type and folder
    // changes count as forward.
    const struct {
      const char* what;
      std::function<void()> act;
      bool forward;
    } changes[] = {
        {"next", [] { Click(MainForm1->SSButton13); }, true},
        {"last", [] { Click(MainForm1->SSButton14); }, true},
        {"previous", [] { Click(MainForm1->SSButton12); }, false},
        {"first", [] { Click(MainForm1->SSButton11); }, false},
        {"layout", [this] { ChooseLayout(3); }, true},
        {"layout back", [this] { ChooseLayout(2); }, true},
        {"file type", [this] { PickFileType(1); }, true},
        {"folder", [&] { ChooseFolder(other); }, true},
        {"folder back", [this] { ChooseFolder(Dir()); }, true},
    };
    for (const auto& c : changes) {
      // Marked before each step as well, since several steps in a row write the same code and a
      // step that wrote nothing would otherwise pass on its predecessor's value.
      MarkEffects(-1);
      c.act();
      EXPECT_EQ(CommonEffect(), c.forward ? p.next : p.back) << c.what;
    }
  }
  // An index outside the list keeps the pair.
  MainForm1->ComboBox1->SetItemIndex(-1);
  // The pair kept is that of the last round, entry 5, so both codes must still be 71.
  MainForm1->ComboBox1Change(nullptr);
  EXPECT_EQ(MainForm1->EffectNext, 71);
  EXPECT_EQ(MainForm1->EffectBack, 71);
}

// ---------------------------------------------------------------- toggles

TEST_F(Choices, TogglesReachAllThirtyOnePanels) {
  BootAndBrowse();
  ChooseLayout(2);
  const struct {
    // A pointer to member names the button without an object, and the loop applies it to the form
    // with ->*.
    TShineSpeedButton* TMainForm1::*toggle;
    std::function<int(TGKitMultimediaPlay*)> read;
    int whenDown, whenUp;
  } cases[] = {
      {&TMainForm1::SSButton17, [](TGKitMultimediaPlay* p) { return p->ViewStyle(); }, 1, 0},
      {&TMainForm1::SSButton18, [](TGKitMultimediaPlay* p) { return p->ControlBar() ? 1 : 0; }, 1, 0},
      {&TMainForm1::SSButton22, [](TGKitMultimediaPlay* p) { return p->AutoPlay() ? 1 : 0; }, 1, 0},
  };
  for (const auto& c : cases) {
    TShineSpeedButton* toggle = MainForm1->*c.toggle;
    // Two clicks take a toggle through both of its states and leave it as it was. The expected
    // value follows the button's state after each click, so the starting state does not matter.
    for (int round = 0; round < 2; ++round) {
      Click(toggle);
      const int expected = toggle->Down() ? c.whenDown : c.whenUp;
      int panel = 0;
      for (TGKitMultimediaPlay* p : MainForm1->AllMediaPanels())
        EXPECT_EQ(c.read(p), expected) << toggle->Caption() << " panel " << panel++;
    }
  }
}

TEST_F(Choices, StretchLaysTheGridsOutWithoutChangingAnySize) {
  BootAndBrowse();
  // Taken before the disturbance, in the order of AllMediaPanels, which the comparison at the end
  // relies on to pair each panel with its old rectangle.
  std::vector<TRect> before;
  for (TGKitMultimediaPlay* p : MainForm1->AllMediaPanels()) before.push_back(p->BoundsRect());
  // Disturb one size: the stretch toggle lays the grid out again.
  MainForm1->Image16_7->SetWidth(5);
  // Two clicks restore the toggle's own state, so any difference left over comes from the layout
  // and not from the stretch setting.
  Click(MainForm1->SSButton17);
  Click(MainForm1->SSButton17);
  size_t i = 0;
  // The index has already moved on when the message is built, so a failure prints the panel's
  // position counted from 1.
  for (TGKitMultimediaPlay* p : MainForm1->AllMediaPanels()) EXPECT_EQ(p->BoundsRect(), before[i++]) << i;
}

// -------------------------------------------------------------- the cues

TEST_F(Choices, EachControlPlaysItsCue) {
  WritePictures(Dir(), 20);
  BootAndBrowse();
  ChooseFolder(Dir());
  MainForm1->SSButton19->SetDown(true);  // voice
  MainForm1->SSButton20->SetDown(true);  // SE
  // SND_NODEFAULT keeps a missing sound file silent. Without it, Windows plays the default sound
  // instead, and that is how the multi-panel layout buttons differ from the other controls in the
  // table.
  const unsigned quiet = SND_ASYNC | SND_NODEFAULT;
  const struct {
    const char* what;
    std::function<void()> act;
    // Zero is free to mean no effect, because each expected effect has at least SND_ASYNC set.
    unsigned effectFlags;  // 0: no effect at all
    std::string voice;
  } cases[] = {
      {"1 panel", [this] { ChooseLayout(0); }, quiet, "Vo_m01.wav"},
      {"2 panels", [this] { ChooseLayout(1); }, SND_ASYNC, "Vo_m02.wav"},
      {"4 panels", [this] { ChooseLayout(2); }, SND_ASYNC, "Vo_m03.wav"},
      {"8 panels", [this] { ChooseLayout(3); }, SND_ASYNC, "Vo_m04.wav"},
      {"16 panels", [this] { ChooseLayout(4); }, SND_ASYNC, "Vo_m05.wav"},
      {"next", [] { Click(MainForm1->SSButton13); }, quiet, ""},
      {"previous", [] { Click(MainForm1->SSButton12); }, quiet, ""},
      {"last", [] { Click(MainForm1->SSButton14); }, quiet, ""},
      {"first", [] { Click(MainForm1->SSButton11); }, quiet, ""},
      {"stretch", [] { Click(MainForm1->SSButton17); }, quiet, ""},
      {"seek bar", [] { Click(MainForm1->SSButton18); }, quiet, ""},
      {"auto play", [] { Click(MainForm1->SSButton22); }, quiet, ""},
      {"tree", [] { MainForm1->FolderView1->SetSelected(MainForm1->FolderView1->TopNode()); }, quiet, ""},
      {"file type", [this] { PickFileType(0); }, 0, ""},
      {"effect", [this] { PickEffect(2); }, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    audio::PlaybackLog::Instance().Clear();
    c.act();
    std::vector<std::pair<std::string, unsigned>> effects;
    std::vector<std::string> voices;
    // Whatever is not an effect is counted as a voice, so an unexpected kind of cue makes the
    // voice comparison fail instead of passing unseen.
    for (const auto& r : audio::PlaybackLog::Instance().Snapshot()) {
      if (r.what == audio::CueKind::Effect) effects.emplace_back(r.path, r.flags);
      else voices.push_back(r.path);
    }
    if (c.effectFlags == 0) {
      EXPECT_TRUE(effects.empty());
    } else {
      // Stops the test here if the count is wrong, since the next lines read element 0.
      ASSERT_EQ(effects.size(), 1u);
      EXPECT_EQ(effects[0].first, "Se_01.wav");
      EXPECT_EQ(effects[0].second, c.effectFlags);
    }
    // Voices are logged with the full path in the program folder, effects with the bare file name,
    // so the two expectations are built differently.
    if (c.voice.empty()) EXPECT_TRUE(voices.empty());
    else EXPECT_EQ(voices, std::vector<std::string>{ProgramDir() + c.voice});
  }
}

TEST_F(Choices, WithTheClickEffectsMissingOnlyTheMultiPanelButtonsAndThePanelPressSoundTheDefault) {
  // Both files are removed before the program starts, so no control can find its click effect at
  // any time during the test.
  RemoveProgramFile("Se_01.wav");
  RemoveProgramFile("Se_02.wav");
  WritePictures(Dir(), 20);
  BootAndBrowse();
  ChooseFolder(Dir());
  MainForm1->SSButton20->SetDown(true);  // SE
  // The outcomes mirror the flags of the previous test: quiet cues end in silence, the others in
  // the default tone. The panel press must follow the 16-panel case, which brings Image16_2 on
  // screen; twenty files are enough to give it one to show.
  const struct {
    const char* what;
    std::function<void()> act;
    audio::CueOutcome heard;
  } cases[] = {
      {"next", [] { Click(MainForm1->SSButton13); }, audio::CueOutcome::Silent},
      {"last", [] { Click(MainForm1->SSButton14); }, audio::CueOutcome::Silent},
      {"previous", [] { Click(MainForm1->SSButton12); }, audio::CueOutcome::Silent},
      {"first", [] { Click(MainForm1->SSButton11); }, audio::CueOutcome::Silent},
      {"1 panel", [this] { ChooseLayout(0); }, audio::CueOutcome::Silent},
      {"2 panels", [this] { ChooseLayout(1); }, audio::CueOutcome::DefaultTone},
      {"4 panels", [this] { ChooseLayout(2); }, audio::CueOutcome::DefaultTone},
      {"8 panels", [this] { ChooseLayout(3); }, audio::CueOutcome::DefaultTone},
      {"16 panels", [this] { ChooseLayout(4); }, audio::CueOutcome::DefaultTone},
      {"press on a panel showing a file", [] { Click(MainForm1->Image16_2); }, audio::CueOutcome::DefaultTone},
      {"stretch", [] { Click(MainForm1->SSButton17); }, audio::CueOutcome::Silent},
      {"tree", [] { MainForm1->FolderView1->SetSelected(MainForm1->FolderView1->TopNode()); },
       audio::CueOutcome::Silent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    audio::PlaybackLog::Instance().Clear();
    c.act();
    std::vector<audio::CueOutcome> effects;
    for (const auto& r : audio::PlaybackLog::Instance().Snapshot())
      if (r.what == audio::CueKind::Effect) effects.push_back(r.outcome);
    // Comparing whole lists also checks the number of cues, so a control that tried twice would
    // fail.
    EXPECT_EQ(effects, std::vector<audio::CueOutcome>{c.heard});
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Choices, TheLayoutButtonAlreadyDownRunsAllItsStepsAgain) {
  // Ten files in four panels need three pages, the last holding two files, hence the caption 1/3
  // below.
  const std::vector<std::string> names = WritePictures(Dir(), 10);
  BootAndBrowse();
  ChooseFolder(Dir());
  ChooseLayout(2);
  PickEffect(3);
  Click(MainForm1->SSButton13);
  ASSERT_EQ(MainForm1->PageNo, 2);
  MainForm1->SSButton19->SetDown(true);  // voice
  MainForm1->SSButton20->SetDown(true);  // SE
  // Marks and log are reset after all the set-up, so what is found later comes from the single
  // click on the button that is already down.
  MarkEffects(-1);
  audio::PlaybackLog::Instance().Clear();
  ASSERT_TRUE(MainForm1->SSButton3->Down());
  Click(MainForm1->SSButton3);
  EXPECT_TRUE(MainForm1->SSButton3->Down()) << "a click never releases the button that is down";
  EXPECT_EQ(MainForm1->PageNo, 1);
  EXPECT_EQ(MainForm1->FileIndex, 0);
  EXPECT_EQ(CommonEffect(), 44) << "the forward code";
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(PanelFile(2, k), names[static_cast<size_t>(k - 1)]) << k;
  EXPECT_EQ(MainForm1->SLabel3->Caption(), "1/3 Page");
  std::vector<std::string> heard;
  // Reduced to file names because voices carry a full path and effects do not. The log keeps the
  // order of play, so the comparison also requires the effect to come before the voice.
  for (const auto& r : audio::PlaybackLog::Instance().Snapshot()) heard.push_back(fs::path(r.path).filename().string());
  EXPECT_EQ(heard, (std::vector<std::string>{"Se_01.wav", "Vo_m03.wav"}));
}

// --------------------------------------------------------------- start-up

struct Saved {
  // Becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  std::string ini;
  // Counted from 0, whereas SHEET in the settings counts from 1: SHEET=5 is layout 4, the sixteen
  // panels.
  int layout;
  // The pair belonging to EFFECTS, which counts from 0 like the effect list: EFFECTS=3 gives 44
  // and 53.
  int effectNext, effectBack;
  // A key left out has a default: the case named Two sets none of the three and expects stretch
  // on, seek bar off and auto play on.
  bool stretch, seekBar, autoPlay;
};

class StartUp : public BrowsingTest, public ::testing::WithParamInterface<Saved> {};

TEST_P(StartUp, RestoresTheSavedLayoutEffectAndTogglesBeforeTheWindowIsSeen) {
  const Saved s = GetParam();
  // Must come before Boot, because the saved values are applied during start-up.
  WriteSettings(s.ini);
  Boot();
  TMainForm1& m = *MainForm1;
  EXPECT_FALSE(m.Visible());
  // Going through all five layouts shows that the saved one is active and that the other four are
  // not, for the button, the panel container and the mini map alike.
  for (int layout = 0; layout < 5; ++layout) {
    EXPECT_EQ(layouts::Button(m, layout)->Down(), layout == s.layout) << layout;
    EXPECT_EQ(layouts::Container(m, layout)->Visible(), layout == s.layout) << layout;
    EXPECT_EQ(layouts::MiniMapPanel(*SubForm1, layout)->Visible(), layout == s.layout) << layout;
  }
  EXPECT_EQ(m.EffectNext, s.effectNext);
  EXPECT_EQ(m.EffectBack, s.effectBack);
  for (TGKitMultimediaPlay* p : m.AllMediaPanels()) {
    EXPECT_EQ(p->ViewStyle(), s.stretch ? 1 : 0);
    EXPECT_EQ(p->ControlBar(), s.seekBar);
    EXPECT_EQ(p->AutoPlay(), s.autoPlay);
  }
  // The grids are laid out for the window's size before it is first shown.
  EXPECT_EQ(m.Width(), 792);
  EXPECT_EQ(m.Height(), 573);
  EXPECT_EQ(m.Image2_1->Height(), 274);
  EXPECT_EQ(m.Image8_2->Left(), 163);
  // The start folder, the root, has been browsed and its page filled.
  EXPECT_EQ(m.PageNo, 1);
  EXPECT_EQ(m.FileListBox1->Directory(), "/");
  // The root folder of the machine running the test may or may not hold matching files, so the
  // expected content is worked out from the list instead of being fixed.
  EXPECT_EQ(PanelFile(s.layout, 1), m.FileCount > 0 ? m.FileListBox1->Items()[0] : Blank());
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// OutOfRange covers values beyond the lists: SHEET=9 names no layout and EFFECTS=6 no entry, and
// both fall back to the first, giving layout 0 and the pair 0 and 0.
INSTANTIATE_TEST_SUITE_P(
    Settings, StartUp,
    ::testing::Values(
        Saved{"None", "", 0, 0, 0, true, false, true},
        Saved{"Sixteen", "[SET0]\nSHEET=5\nEFFECTS=3\nSTRETCH=0\nMEDIABAR=1\nAUTOPLAY=0\n", 4, 44, 53, false, true, false},
        Saved{"Two", "[SET0]\nSHEET=2\nEFFECTS=4\n", 1, 64, 63, true, false, true},
        Saved{"Four", "[SET0]\nSHEET=3\nEFFECTS=5\nMEDIABAR=1\n", 2, 71, 71, true, true, true},
        Saved{"Eight", "[SET0]\nSHEET=4\nEFFECTS=1\nAUTOPLAY=0\n", 3, 4, 4, true, false, false},
        Saved{"One", "[SET0]\nSHEET=1\nEFFECTS=2\nSTRETCH=0\n", 0, 3, 3, false, false, true},
        Saved{"OutOfRange", "[SET0]\nSHEET=9\nEFFECTS=6\n", 0, 0, 0, true, false, true}),
    [](const ::testing::TestParamInfo<Saved>& info) { return std::string(info.param.name); });

}  // namespace
