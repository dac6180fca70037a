// The browsing window's form description: every component with its
// settings and its event bindings.
#include "app/MainWindow1.h"
#include "app/ProgramLook.h"
#include "controls/GradBox.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/AppHint.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FolderView.h"
#include "platform/vcl/FormDescription.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/MediaPlayer.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ProgressBar.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/TrackBar.h"

using vcl::Create;

namespace {

// Builds the browsing window in one pass. The small helpers make a control, give it the settings
// its kind shares and return it, so CreateComponents can store the pointer in a form member and
// adjust it further. A parent is made before the controls placed in it, and coordinates are
// relative to that parent at the starting size of 792 by 573. Alignment and anchors then carry the
// layout when sizes change. Handlers are attached last, so the starting values set on the way run
// none of them while other members are still unmade.
constexpr TColor kDarkBlue = 4718592;   // blue 72
// A TColor keeps blue in its third byte, so a pure blue is its level times 65536: 85 * 65536 =
// 5570560, and 72 * 65536 = 4718592 for the colour above.
constexpr TColor kSplitterBlue = 5570560;  // blue 85

// The shared look goes on before the button is returned, so a caller's own font changes come after
// it and stand, as with the size 11 set on SSButton7.
TShineSpeedButton* Button(TComponent* owner, TWinControl* parent, const std::string& name, int l, int t, int w, int h,
                          const std::string& caption, const std::string& hint) {
  auto* b = Create<TShineSpeedButton>(owner, parent, name, l, t, w, h);
  ApplyShineLook(*b);
  b->SetCaption(caption);
  b->SetHint(hint);
  return b;
}

// Makes an on/off switch out of a grouped button: each caller passes a group number of its own, so
// no other button pops it up, and AllowAllUp lets a second click release it. The click handlers
// read the result through Down().
TShineSpeedButton* Toggle(TComponent* owner, TWinControl* parent, const std::string& name, int l, int t,
                          const std::string& caption, const std::string& hint, int group, bool down) {
  auto* b = Button(owner, parent, name, l, t, 66, 18, caption, hint);
  b->SetGroupIndex(group);
  b->SetAllowAllUp(true);
  b->SetFrameType(ftEnclosedFrame);
  // Has to follow the group index: a VCL speed button in group 0 cannot stay down, so the starting
  // state would be lost if it were set first.
  b->SetDown(down);
  b->SetAnchors({akLeft, akRight, akBottom});
  return b;
}

TShadowLabel* Counter(TComponent* owner, TWinControl* parent, const std::string& name, int l, int t, int w,
                      const std::string& caption) {
  auto* label = Create<TShadowLabel>(owner, parent, name, l, t, w, 12);
  // Fixed width, because Button5Click keeps rewriting the caption; the text is centred in the
  // given box instead of the box growing and shrinking around it.
  label->SetAutoSize(false);
  label->SetAlignment(taCenter);
  label->SetTransparent(true);
  label->Font().SetColor(clWhite);
  label->Font().SetSize(11);
  label->Font().SetStyle({fsBold});
  label->SetCaption(caption);
  label->SetAnchors({akBottom});
  return label;
}

// The bar is larger than the 66 by 6 panel it sits in, so the panel clips its edges: from -5 to 71
// it loses 5 pixels on each side, and from -3 to 7 it loses 3 above and 1 below. Resize the bar
// and the panel together.
TTrackBar* SizeSlider(TComponent* owner, TPanel* window, const std::string& name, int min, int max, int position,
                      TCursor cursor, const std::string& hint) {
  auto* t = Create<TTrackBar>(owner, window, name, -5, -3, 76, 10);
  t->SetOrientation(trHorizontal);
  t->SetMin(min);
  t->SetMax(max);
  // Comes after both limits, so that a value such as 600 is checked against 330 to 768 and not
  // against the range the bar was created with.
  t->SetPosition(position);
  t->SetLineSize(5);
  t->SetPageSize(5);
  t->SetFrequency(5);
  t->SetThumbLength(9);
  t->SetTickMarks(tmBoth);
  t->SetTickStyle(tsNone);
  t->SetCursor(cursor);
  t->SetHint(hint);
  t->SetShowHint(true);
  return t;
}

// These are starting values that the option handlers later overwrite on every panel. They must
// agree with the toggles' starting states: auto-play on with SSButton22 down, control bar off with
// SSButton18 up. The handlers write to the panels only on a click, so a mismatch would last until
// then. The effect is likewise replaced whenever Button2Click or Button3Click runs.
TGKitMultimediaPlay* MediaPanel(TComponent* owner, TPanel* container, const std::string& name, int l, int t, int w,
                                int h, int effect) {
  auto* p = Create<TGKitMultimediaPlay>(owner, container, name, l, t, w, h);
  p->SetCursor(crUpArrow);
  p->SetShowHint(true);
  p->SetHint("");
  p->SetBackColor(0);
  p->SetBorderStyle(1);
  p->SetAppearance(0);
  p->SetAutoPlay(true);
  p->SetControlBar(false);
  p->SetEffect(effect);
  p->SetPlayCount(1);
  p->SetStatusBar(true);
  p->SetScrollBar(true);
  p->SetTrackBar(true);
  p->SetViewStyle(1);
  return p;
}

// A button used as a holder for a routine. It stays hidden, so its place at 0, 0 over its siblings
// does not matter, and the form's code calls the click methods directly with a null sender.
TButton* RoutineButton(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption) {
  auto* b = Create<TButton>(owner, parent, name, 0, 0, 40, 20);
  b->SetCaption(caption);
  b->SetVisible(false);
  return b;
}

}  // namespace

void TMainForm1::CreateComponents() {
  SetName("MainForm1");
  // Without a system frame the window has no caption bar or sizing border, so the strip below
  // supplies the minimise, maximise and close buttons and the two size sliders.
  SetBorderStyle(bsNone);
  // The parts add up to this size: 24 for the strip plus 549 for the body is 573, and 140 for the
  // left pane, 2 for the splitter and 650 for the pictures is 792.
  SetBounds(0, 0, 792, 573);
  SetPosition(poDesktopCenter);
  SetCaption("Orvanta");
  Widget()->setWindowTitle("Orvanta");
  SetColor(clBlack);
  ApplyProgramFont(Font());
  Font().SetColor(clWindowText);

  // Title strip.
  GradBox2 = Create<TGradBox>(this, this, "GradBox2", 0, 0, 792, 24);
  GradBox2->SetAlign(alTop);
  GradBox2->SetTopColor(clSilver);
  GradBox2->SetLastColor(kDarkBlue);
  GradBox2->SetOutLineColor(clNavy);
  GradBox2->SetDrawOutLine(true);
  GradBox2->SetGradStyle(gsBottomTop);
  GradBox2->SetFont3D(false);
  GradBox2->SetCursor(crSizeAll);

  SLabel1 = Create<TShadowLabel>(this, this, "SLabel1", 76, 3, 294, 11);
  SLabel1->SetAutoSize(false);
  SLabel1->SetTransparent(true);
  SLabel1->SetLayout(tlCenter);
  SLabel1->Font().SetColor(clWhite);
  SLabel1->Font().SetSize(11);
  SLabel1->Font().SetStyle({fsBold});
  SLabel1->SetCaption("ORVANTA Ver.2.2");

  Panel1 = BlackPanel(this, this, "Panel1", 512, 3, 220, 18);
  // Tied to the right edge: if the window grows from 792 to 892 wide, the panel moves from 512 to
  // 612 and keeps its width.
  Panel1->SetAnchors({akTop, akRight});
  const char* layoutCaptions[] = {"1枚", "2枚", "4枚", "8枚", "16枚"};
  const char* layoutHints[] = {" １ページに１枚表示", " １ページに２枚表示", " １ページに４枚表示",
                               " １ページに８枚表示", " １ページに１６枚表示"};
  // Addresses of the members, so the loop can store each new button in its own field. For i = 2 it
  // makes SSButton3 at left 88 with the four-picture caption. Captions, hints and fields must stay
  // in the same order.
  TShineSpeedButton** layoutButtons[] = {&SSButton1, &SSButton2, &SSButton3, &SSButton4, &SSButton5};
  for (int i = 0; i < 5; ++i) {
    auto* b = Button(this, Panel1, "SSButton" + std::to_string(i + 1), 44 * i, 0, 44, 18, layoutCaptions[i],
                     layoutHints[i]);
    // One shared group without AllowAllUp makes these act as radio buttons: pressing one releases
    // the others, and the one left down names the current layout for the page fill.
    b->SetGroupIndex(1);
    *layoutButtons[i] = b;
  }
  // Must match the container made visible further down, which is ImagePanel1; otherwise the page
  // fill would write into a layout that is not on screen.
  SSButton1->SetDown(true);

  Panel4 = BlackPanel(this, this, "Panel4", 740, 4, 32, 16);
  Panel4->SetAnchors({akTop, akRight});
  SSButton7 = Button(this, Panel4, "SSButton7", 0, 0, 16, 16, "＿", " 最小化");
  SSButton7->Font().SetSize(11);
  SSButton7->ActiveFont().SetSize(11);
  SSButton8 = Button(this, Panel4, "SSButton8", 16, 0, 16, 16, "□", " 最大化");

  Panel6 = BlackPanel(this, this, "Panel6", 774, 4, 16, 16);
  Panel6->SetAnchors({akTop, akRight});
  SSButton9 = Button(this, Panel6, "SSButton9", 0, 0, 16, 16, "×", " タイトルメニューに戻る");

  Panel7 = BlackPanel(this, this, "Panel7", 4, 4, 66, 6);
  TrackBar1 = SizeSlider(this, Panel7, "TrackBar1", 330, 768, 600, crSizeNS, " ウィンドウサイズ(縦)の調整");
  Panel8 = BlackPanel(this, this, "Panel8", 4, 13, 66, 6);
  TrackBar2 = SizeSlider(this, Panel8, "TrackBar2", 356, 1024, 800, crSizeWE, " ウィンドウサイズ(横)の調整");

  // Not placed in any panel; the form is passed as its owner and, by the VCL rule, frees it, so
  // nothing here deletes it.
  MediaPlayer1 = new TMediaPlayer(this);
  MediaPlayer1->SetName("MediaPlayer1");
  MediaPlayer1->SetVisible(false);
  MediaPlayer1->SetVisibleButtons({});

  AppHint1 = new TAppHint(this);
  AppHint1->SetName("AppHint1");
  ApplyProgramHintStyle(*AppHint1);

  // Body.
  Panel0 = BlackPanel(this, this, "Panel0", 0, 24, 792, 549);
  // Takes whatever the top-aligned strip leaves, so the body follows the window size without code
  // of its own.
  Panel0->SetAlign(alClient);

  Panel5 = BlackPanel(this, Panel0, "Panel5", 0, 0, 140, 549);
  Panel5->SetAlign(alLeft);
  Panel5->SetMinWidth(80);
  GradBox1 = Create<TGradBox>(this, Panel5, "GradBox1", 0, 0, 140, 549);
  GradBox1->SetAlign(alClient);
  GradBox1->SetTopColor(kDarkBlue);
  GradBox1->SetLastColor(clSilver);
  GradBox1->SetOutLineColor(clNavy);
  GradBox1->SetDrawOutLine(true);
  GradBox1->SetGradStyle(gsRightLeft);
  GradBox1->SetFont3D(false);

  // Left-aligned and starting where Panel5 ends, at 140, so that dragging it resizes that pane.
  // Its minimum of 80 repeats the pane's own minimum width; change the two together.
  Splitter1 = Create<TSplitter>(this, Panel0, "Splitter1", 140, 0, 2, 549);
  Splitter1->SetAlign(alLeft);
  Splitter1->SetColor(kSplitterBlue);
  Splitter1->SetCursor(crHSplit);
  Splitter1->SetMinSize(80);

  // The tree area.
  Panel2 = BlackPanel(this, Panel5, "Panel2", 4, 4, 132, 344);
  // Anchored on all four sides, while the controls below hold to the bottom, so extra height goes
  // to the tree: 100 pixels more turn 344 into 444 and move Bevel1 from 352 to 452.
  Panel2->SetAnchors({akLeft, akTop, akRight, akBottom});
  Panel9 = BlackPanel(this, Panel2, "Panel9", 0, 0, 132, 18);
  Panel9->SetAlign(alTop);

  Panel10 = BlackPanel(this, Panel2, "Panel10", 0, 326, 132, 18);
  Panel10->SetAlign(alBottom);

  // Receives the current path from the directory list. The VCL list shortens a path to fit its
  // label, so the great width with AutoSize off leaves room for long ones; being hidden, it costs
  // no space.
  Label2 = Create<TLabel>(this, Panel5, "Label2", 107, 472, 2000, 13);
  Label2->SetAutoSize(false);
  Label2->SetVisible(false);

  // Hidden, yet the source of everything displayed: its item count becomes FileCount, and the page
  // fill reads its entries by FileIndex.
  FileListBox1 = Create<TFileListBox>(this, Panel2, "FileListBox1", 0, 18, 132, 100);
  FileListBox1->SetVisible(false);
  FileListBox1->SetFileType({ftReadOnly, ftHidden, ftNormal});
  // The same text as entry 0 of kFileTypeMasks. Keep them equal, so that the list at start matches
  // what the "all" entry of ComboBox3 selects.
  FileListBox1->SetMask(
      "*.bmp;*.tif;*.tiff;*.jpg;*.jpeg;*.jpe;*.pcx;*.png;*.avi;*.mpg;*.mpeg;*.wav;*.wave;*.mid;*.midi");
  DirectoryListBox1 = Create<TDirectoryListBox>(this, Panel2, "DirectoryListBox1", 0, 18, 132, 100);
  // These links keep the hidden directory list necessary. The tree's handler only sets the file
  // list's directory and fills no page itself; the first page is shown from this control's change
  // event.
  DirectoryListBox1->SetFileList(FileListBox1);
  DirectoryListBox1->SetDirLabel(Label2);
  DirectoryListBox1->SetHint(" フォルダの指定");
  DirectoryListBox1->SetShowHint(true);
  // Under the tree and never seen: the tree shrinks with the window and
  // would no longer cover it, so it is not shown at all.
  DirectoryListBox1->SetVisible(false);
  FolderView1 = Create<TFolderView>(this, Panel2, "FolderView1", 0, 18, 132, 308);
  FolderView1->SetAlign(alClient);
  FolderView1->SetColor(clWhite);
  FolderView1->Font().SetColor(clNavy);
  FolderView1->SetRightClickSelect(true);

  // The rest of the left pane.
  const TAnchors stretch{akLeft, akRight, akBottom};
  // With both sides anchored a control stretches, with one it moves or stays. If the pane grows by
  // 40, ProgressBar1 goes from 60 to 100 wide, SSButton14 shifts from 103 to 143 and SSButton11
  // stays at 4.
  const TAnchors leftBottom{akLeft, akBottom};
  Bevel1 = Create<TBevel>(this, Panel5, "Bevel1", 8, 352, 124, 6);
  Bevel1->SetAnchors(stretch);
  SSButton12 = Button(this, Panel5, "SSButton12", 5, 362, 66, 24, "<", " 前のページに移動");
  SSButton12->SetAnchors(leftBottom);
  // Going back is off at the start; Button5Click later sets all four page buttons from the page
  // number and the counts.
  SSButton12->SetEnabled(false);
  SSButton13 = Button(this, Panel5, "SSButton13", 70, 362, 66, 24, ">", " 次のページに移動");
  SSButton13->SetAnchors(leftBottom);
  SSButton11 = Button(this, Panel5, "SSButton11", 4, 386, 33, 24, "|<<", " 最初のページに移動");
  SSButton11->SetAnchors(leftBottom);
  SSButton11->SetEnabled(false);
  ProgressBar1 = Create<TProgressBar>(this, Panel5, "ProgressBar1", 40, 390, 60, 18);
  ProgressBar1->SetAnchors(stretch);
  ProgressBar1->SetMin(0);
  // A range of 1 at position 1 shows a full bar while idle. Button4Click empties it, sets the
  // maximum to the layout's panel count and steps once a panel, so four panels fill it in four
  // steps.
  ProgressBar1->SetMax(1);
  ProgressBar1->SetPosition(1);
  ProgressBar1->SetSmooth(true);
  ProgressBar1->SetStep(1);
  SSButton14 = Button(this, Panel5, "SSButton14", 103, 386, 33, 24, ">>|", " 最後のページに移動");
  SSButton14->SetAnchors({akRight, akBottom});
  for (TShineSpeedButton* nav : {SSButton11, SSButton12, SSButton13, SSButton14}) {
    nav->Font().SetStyle({fsBold});
    nav->ActiveFont().SetSize(15);
  }
  SLabel2 = Counter(this, Panel5, "SLabel2", 38, 414, 71, "99999 Files");
  SLabel3 = Counter(this, Panel5, "SLabel3", 16, 426, 112, "99999/99999 Page");
  Bevel2 = Create<TBevel>(this, Panel5, "Bevel2", 8, 440, 124, 6);
  Bevel2->SetAnchors(stretch);
  SSButton18 = Toggle(this, Panel5, "SSButton18", 4, 450, "ｼｰｸﾊﾞｰ", " シークバー（動画・音声）表示のON/OFF", -3, false);
  SSButton22 = Toggle(this, Panel5, "SSButton22", 70, 450, "ｵｰﾄﾌﾟﾚｲ", " オートプレイ（動画・音声）のON/OFF", -4, true);
  SSButton17 = Toggle(this, Panel5, "SSButton17", 37, 470, "ｽﾄﾚｯﾁ", " 表示枠に合わせて表示のON/OFF", -1, true);
  SSButton19 = Toggle(this, Panel5, "SSButton19", 4, 490, "Voice", " 音声再生のON/OFF", -5, false);
  SSButton20 = Toggle(this, Panel5, "SSButton20", 70, 490, "SE", " 効果音再生のON/OFF", -6, false);
  Bevel4 = Create<TBevel>(this, Panel5, "Bevel4", 8, 512, 124, 6);
  Bevel4->SetAnchors(stretch);
  SSButton21 = Button(this, Panel5, "SSButton21", 4, 522, 132, 22, "Return", " タイトルメニューに戻る");
  SSButton21->SetAnchors(stretch);
  Label1 = Create<TLabel>(this, Panel5, "Label1", 4, 528, 8, 16);
  Label1->SetAutoSize(false);
  Label1->SetCaption("/");
  Label1->SetVisible(false);

  // The hidden routine buttons.
  Button2 = RoutineButton(this, this, "Button2", "eff");
  Button3 = RoutineButton(this, this, "Button3", "eff2");
  Button4 = RoutineButton(this, this, "Button4", "exp");
  Button5 = RoutineButton(this, this, "Button5", "phase");
  Button6 = RoutineButton(this, this, "Button6", "info");

  // The layout containers and their panels.
  TPanel** containers[] = {&ImagePanel1, &ImagePanel2, &ImagePanel3, &ImagePanel4, &ImagePanel5};
  for (int i = 0; i < 5; ++i) {
    // The five containers share one area and only the first is visible. All are built now, because
    // the option and effect routines write to all 31 panels (1 + 2 + 4 + 8 + 16), hidden ones
    // included.
    auto* c = Create<TPanel>(this, Panel0, "ImagePanel" + std::to_string(i + 1), 142, 0, 650, 549);
    c->SetAlign(alClient);
    c->SetBevelOuter(bvLowered);
    // The one-pixel bevel is why the inner panels start at 1 and why the full one measures 648 by
    // 547 inside 650 by 549.
    c->SetBevelWidth(1);
    c->SetColor(clBlack);
    c->SetCaption("");
    c->SetVisible(i == 0);
    *containers[i] = c;
  }
  Image1_1 = MediaPanel(this, ImagePanel1, "Image1_1", 1, 1, 648, 547, 4);
  Image1_1->SetAlign(alClient);
  // Top-aligned at 273 high, so the client-aligned Image2_2 gets the remaining 274 of 547 and
  // absorbs any change in height.
  Image2_1 = MediaPanel(this, ImagePanel2, "Image2_1", 1, 1, 648, 273, 4);
  Image2_1->SetAlign(alTop);
  Image2_2 = MediaPanel(this, ImagePanel2, "Image2_2", 1, 274, 648, 274, 4);
  Image2_2->SetAlign(alClient);
  // From here on the panels have no alignment, so a container that changes size does not rearrange
  // them by itself.
  Image4_1 = MediaPanel(this, ImagePanel3, "Image4_1", 1, 1, 325, 273, 4);
  Image4_2 = MediaPanel(this, ImagePanel3, "Image4_2", 325, 2, 325, 273, 4);
  Image4_3 = MediaPanel(this, ImagePanel3, "Image4_3", 1, 274, 325, 273, 4);
  Image4_4 = MediaPanel(this, ImagePanel3, "Image4_4", 325, 274, 325, 273, 4);
  TGKitMultimediaPlay** eight[] = {&Image8_1, &Image8_2, &Image8_3, &Image8_4,
                                   &Image8_5, &Image8_6, &Image8_7, &Image8_8};
  const int eightLeft[] = {1, 162, 324, 486};
  // Runs row by row with four columns: k = 5 makes Image8_6 in the second column of the second
  // row, at left 162 and top 274.
  for (int k = 0; k < 8; ++k) {
    const int top = k < 4 ? (k == 2 ? 2 : 1) : 274;
    *eight[k] = MediaPanel(this, ImagePanel4, "Image8_" + std::to_string(k + 1), eightLeft[k % 4], top, 162, 273,
                           k == 0 ? 4 : 0);
  }
  TGKitMultimediaPlay** sixteen[] = {&Image16_1,  &Image16_2,  &Image16_3,  &Image16_4,  &Image16_5,  &Image16_6,
                                     &Image16_7,  &Image16_8,  &Image16_9,  &Image16_10, &Image16_11, &Image16_12,
                                     &Image16_13, &Image16_14, &Image16_15, &Image16_16};
  const int sixteenLeft[] = {1, 163, 324, 486};
  const int sixteenTop[] = {1, 137, 274, 411};
  // The remainder picks the column and the quotient the row: k = 6 makes Image16_7 at left 324 and
  // top 137.
  for (int k = 0; k < 16; ++k)
    *sixteen[k] = MediaPanel(this, ImagePanel5, "Image16_" + std::to_string(k + 1), sixteenLeft[k % 4],
                             sixteenTop[k / 4], 162, 137, 4);

  // The three combo boxes come last: the first control of that kind to be made
  // measures text, and the fonts may still be being read while the rest is made.
  ComboBox3 = Create<TComboBox>(this, Panel9, "ComboBox3", 0, 0, 132, 19);
  // Nothing can be typed into this style, so ItemIndex is either an entry or -1.
  ComboBox3->SetStyle(csDropDownList);
  ComboBox3->SetColor(16448250);
  ComboBox3->Font().SetColor(clNavy);
  // Room for all 13 entries without scrolling.
  ComboBox3->SetDropDownCount(14);
  ComboBox3->SetHint(" 表示対象のファイル形式");
  ComboBox3->SetShowHint(true);
  // The order is a contract with kFileTypeMasks, which ComboBox3Change indexes by position: entry
  // 4, BMP only, selects "*.bmp". Add or move an entry in both places.
  for (const char* entry : {"LOAD-ぜんぶ", "LOAD-ｲﾒｰｼﾞのみ", "LOAD-ﾑｰﾋﾞｰのみ", "LOAD-ｻｳﾝﾄﾞのみ", "LOAD-BMPｲﾒｰｼﾞのみ",
                            "LOAD-TIFFｲﾒｰｼﾞのみ", "LOAD-JPEGｲﾒｰｼﾞのみ", "LOAD-PCXｲﾒｰｼﾞのみ", "LOAD-PNGｲﾒｰｼﾞのみ",
                            "LOAD-AVIﾑｰﾋﾞｰのみ", "LOAD-MPEGﾑｰﾋﾞｰのみ", "LOAD-WAVEｻｳﾝﾄﾞのみ", "LOAD-MIDIｻｳﾝﾄﾞのみ"})
    ComboBox3->Items().Add(entry);

  ComboBox1 = Create<TComboBox>(this, Panel10, "ComboBox1", 0, 0, 132, 19);
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->SetColor(16119285);
  ComboBox1->Font().SetColor(clNavy);
  ComboBox1->SetHint(" ページ移動時のエフェクト効果(イメージ)");
  ComboBox1->SetShowHint(true);
  // The position here indexes kEffectPairs, so the two must keep the same order. Entry 3, for
  // example, scrolls in when paging forward and out when paging back. A choice changes only the
  // stored pair; the panels receive it when Button2Click or Button3Click next runs.
  for (const char* entry : {"EFFECT-なし", "EFFECT-ﾌｪｰﾄﾞﾁｪﾝｼﾞ", "EFFECT-ﾌｪｰﾄﾞｲﾝｱｳﾄ", "EFFECT-ｽｸﾛｰﾙｲﾝｱｳﾄ", "EFFECT-ｽﾗｲﾄﾞ",
                            "EFFECT-ﾜｲﾌﾟ"})
    ComboBox1->Items().Add(entry);
  // Starts with no choice, so the form's initial effect pair stays in force until the user picks
  // an entry.
  ComboBox1->SetItemIndex(-1);

  DriveComboBox1 = Create<TDriveComboBox>(this, Panel2, "DriveComboBox1", 0, 120, 132, 19);
  // Completes the chain of standard controls: the drive list drives the directory list, which
  // drives the file list.
  DriveComboBox1->SetDirList(DirectoryListBox1);
  DriveComboBox1->SetHint(" ドライブの指定");
  DriveComboBox1->SetShowHint(true);
  DriveComboBox1->SetVisible(false);  // never seen, as the folder list above

  FolderView1->BringToFront();  // the tree covers the drive list

  // Event bindings.
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  Panel5->OnResize = [this](TObject* s) { Panel5Resize(s); };
  TrackBar1->OnChange = [this](TObject* s) { TrackBar1Change(s); };
  TrackBar2->OnChange = [this](TObject* s) { TrackBar2Change(s); };
  // The lambda captures the form and the method pointer by value because it outlives this call;
  // references to the parameters would dangle by the time of the first click.
  auto bind = [](TShineSpeedButton* b, void (TMainForm1::*handler)(TObject*), TMainForm1* self) {
    b->OnClick = [self, handler](TObject* s) { (self->*handler)(s); };
  };
  bind(SSButton1, &TMainForm1::SSButton1Click, this);
  bind(SSButton2, &TMainForm1::SSButton2Click, this);
  bind(SSButton3, &TMainForm1::SSButton3Click, this);
  bind(SSButton4, &TMainForm1::SSButton4Click, this);
  bind(SSButton5, &TMainForm1::SSButton5Click, this);
  bind(SSButton7, &TMainForm1::SSButton7Click, this);
  bind(SSButton8, &TMainForm1::SSButton8Click, this);
  bind(SSButton9, &TMainForm1::SSButton9Click, this);
  bind(SSButton11, &TMainForm1::SSButton11Click, this);
  bind(SSButton12, &TMainForm1::SSButton12Click, this);
  bind(SSButton13, &TMainForm1::SSButton13Click, this);
  bind(SSButton14, &TMainForm1::SSButton14Click, this);
  bind(SSButton17, &TMainForm1::SSButton17Click, this);
  bind(SSButton18, &TMainForm1::SSButton18Click, this);
  bind(SSButton19, &TMainForm1::SSButton19Click, this);
  bind(SSButton20, &TMainForm1::SSButton20Click, this);
  bind(SSButton21, &TMainForm1::SSButton21Click, this);
  bind(SSButton22, &TMainForm1::SSButton22Click, this);
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  Button3->OnClick = [this](TObject* s) { Button3Click(s); };
  Button4->OnClick = [this](TObject* s) { Button4Click(s); };
  Button5->OnClick = [this](TObject* s) { Button5Click(s); };
  Button6->OnClick = [this](TObject* s) { Button6Click(s); };
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  ComboBox3->OnChange = [this](TObject* s) { ComboBox3Change(s); };
  DirectoryListBox1->OnChange = [this](TObject* s) { DirectoryListBox1Change(s); };
  FolderView1->OnChange = [this](TObject* s, TTreeNode* n) { FolderView1Change(s, n); };
  FolderView1->OnGetSelectedIndex = [this](TObject* s, TTreeNode* n) { FolderView1GetSelectedIndex(s, n); };
#define ORVANTA_BIND_PANEL(N, K)                                                                     \
  Image##N##_##K->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { \
    Image##N##_##K##MouseDown(s, b, sh, x, y);                                                     \
  };                                                                                               \
  Image##N##_##K->OnDblClick = [this](TObject* s) { Image1_1DblClick(s); };
  // Expands the macro above for each panel the list names. For 4 and 3 it ties Image4_3 to its own
  // Image4_3MouseDown, which the form must therefore declare, while a double click on any of them
  // goes to Image1_1DblClick, with the sender passed along to tell the panels apart.
  ORVANTA_MEDIA_PANELS(ORVANTA_BIND_PANEL)
#undef ORVANTA_BIND_PANEL
}
