// The browsing window: the hub of the viewer. It holds the browsing state
// that the other windows read and write, the sound toggles, the hidden MCI
// player of the voices and the file list of the current folder.
#pragma once

#include <array>
#include <string>

#include "app/MediaPanels.h"
#include "platform/vcl/Form.h"

class TGradBox;
class TShadowLabel;
class TPanel;
class TShineSpeedButton;
class TTrackBar;
class TMediaPlayer;
class TAppHint;
class TSplitter;
class TComboBox;
class TFolderView;
class TTreeNode;
class TFileListBox;
class TDirectoryListBox;
class TDriveComboBox;
class TBevel;
class TProgressBar;
class TLabel;
class TButton;
class TGKitMultimediaPlay;
namespace browsing { struct PagePosition; }

class TMainForm1 : public TForm {
 public:
  explicit TMainForm1(TComponent* owner);
  ~TMainForm1() override;

  // Title strip.
  TGradBox* GradBox2 = nullptr;
  TShadowLabel* SLabel1 = nullptr;
  TPanel* Panel1 = nullptr;
  TShineSpeedButton* SSButton1 = nullptr;
  TShineSpeedButton* SSButton2 = nullptr;
  TShineSpeedButton* SSButton3 = nullptr;
  TShineSpeedButton* SSButton4 = nullptr;
  TShineSpeedButton* SSButton5 = nullptr;
  TPanel* Panel4 = nullptr;
  TShineSpeedButton* SSButton7 = nullptr;
  TShineSpeedButton* SSButton8 = nullptr;
  TPanel* Panel6 = nullptr;
  TShineSpeedButton* SSButton9 = nullptr;
  TPanel* Panel7 = nullptr;
  TTrackBar* TrackBar1 = nullptr;
  TPanel* Panel8 = nullptr;
  TTrackBar* TrackBar2 = nullptr;
  TMediaPlayer* MediaPlayer1 = nullptr;
  TAppHint* AppHint1 = nullptr;

  // Body and left pane.
  TPanel* Panel0 = nullptr;
  TPanel* Panel5 = nullptr;
  TGradBox* GradBox1 = nullptr;
  TSplitter* Splitter1 = nullptr;
  TPanel* Panel2 = nullptr;
  TPanel* Panel9 = nullptr;
  TComboBox* ComboBox3 = nullptr;
  TFolderView* FolderView1 = nullptr;
  TPanel* Panel10 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TFileListBox* FileListBox1 = nullptr;
  TDirectoryListBox* DirectoryListBox1 = nullptr;
  TDriveComboBox* DriveComboBox1 = nullptr;
  TBevel* Bevel1 = nullptr;
  TShineSpeedButton* SSButton12 = nullptr;
  TShineSpeedButton* SSButton13 = nullptr;
  TShineSpeedButton* SSButton11 = nullptr;
  TProgressBar* ProgressBar1 = nullptr;
  TShineSpeedButton* SSButton14 = nullptr;
  TShadowLabel* SLabel2 = nullptr;
  TShadowLabel* SLabel3 = nullptr;
  TBevel* Bevel2 = nullptr;
  TShineSpeedButton* SSButton18 = nullptr;
  TShineSpeedButton* SSButton22 = nullptr;
  TShineSpeedButton* SSButton17 = nullptr;
  TShineSpeedButton* SSButton19 = nullptr;
  TShineSpeedButton* SSButton20 = nullptr;
  TBevel* Bevel4 = nullptr;
  TShineSpeedButton* SSButton21 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;

  // Hidden routine buttons.
  TButton* Button2 = nullptr;
  TButton* Button3 = nullptr;
  TButton* Button4 = nullptr;
  TButton* Button5 = nullptr;
  TButton* Button6 = nullptr;

  // The layout containers and their media panels.
  TPanel* ImagePanel1 = nullptr;
  TPanel* ImagePanel2 = nullptr;
  TPanel* ImagePanel3 = nullptr;
  TPanel* ImagePanel4 = nullptr;
  TPanel* ImagePanel5 = nullptr;
#define ORVANTA_DECLARE_PANEL(N, K) TGKitMultimediaPlay* Image##N##_##K = nullptr;
  ORVANTA_MEDIA_PANELS(ORVANTA_DECLARE_PANEL)
#undef ORVANTA_DECLARE_PANEL

  // AppDir + "Black.bmp": the image of a panel with no file to show.
  std::string BlankImagePath() const;
  // Whether the panel shows the blank image: its FileName is exactly that
  // path (with regard to case), so it has no file to select.
  bool ShowsBlankImage(const TGKitMultimediaPlay& panel) const;

  // The 31 panels in the fixed order of the routines that write them all.
  std::array<TGKitMultimediaPlay*, kMediaPanelCount> AllMediaPanels() const;

  // Browsing state.
  int IgnoreDblClick = 0;
  int FileIndex = 0;
  int PageNo = 0;
  int FileCount = 0;
  int Pages2 = 0;
  int Pages4 = 0;
  int Pages8 = 0;
  int Pages16 = 0;
  int EffectNext = 0;
  int EffectBack = 0;
  int SelMediaType = 0;
  int Shown = 0;
  std::string AppDir;
  std::string PathDelim;
  std::string SelFileName;
  std::string OpenPath;

  // The window.
  void FormClose(TObject* sender, TCloseAction& action);
  void FormShow(TObject* sender);
  void Dispatch(TMessage& message) override;

  // Grid layout, button pairs and the size sliders.
  void FormResize(TObject* sender);
  void Panel5Resize(TObject* sender);
  void TrackBar1Change(TObject* sender);
  void TrackBar2Change(TObject* sender);

  // Window buttons, Return and the sound toggles.
  void SSButton21Click(TObject* sender);
  void SSButton9Click(TObject* sender);
  void SSButton7Click(TObject* sender);
  void SSButton8Click(TObject* sender);
  void SSButton19Click(TObject* sender);
  void SSButton20Click(TObject* sender);

  // Layout and page buttons.
  void SSButton1Click(TObject* sender);
  void SSButton2Click(TObject* sender);
  void SSButton3Click(TObject* sender);
  void SSButton4Click(TObject* sender);
  void SSButton5Click(TObject* sender);
  void SSButton11Click(TObject* sender);
  void SSButton12Click(TObject* sender);
  void SSButton13Click(TObject* sender);
  void SSButton14Click(TObject* sender);

  // Routines behind the hidden buttons.
  void Button2Click(TObject* sender);
  void Button3Click(TObject* sender);
  void Button4Click(TObject* sender);
  void Button5Click(TObject* sender);
  void Button6Click(TObject* sender);

  // Effect list and display toggles.
  void ComboBox1Change(TObject* sender);
  void SSButton17Click(TObject* sender);
  void SSButton18Click(TObject* sender);
  void SSButton22Click(TObject* sender);

  // Folder tree and file list.
  void DirectoryListBox1Change(TObject* sender);
  void ComboBox3Change(TObject* sender);
  void FolderView1Change(TObject* sender, TTreeNode* node);
  void FolderView1GetSelectedIndex(TObject* sender, TTreeNode* node);

  // Presses and double-clicks on the media panels.
#define ORVANTA_DECLARE_PRESS(N, K) \
  void Image##N##_##K##MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  ORVANTA_MEDIA_PANELS(ORVANTA_DECLARE_PRESS)
#undef ORVANTA_DECLARE_PRESS
  void Image1_1DblClick(TObject* sender);
  // Marks panel k (1 to N) of layout `layout` as the selection: the blue
  // frame and the solid mini-map cell; the others of the layout cleared.
  void MarkSelectedPanel(int layout, int k);

 private:
  // Panel k of the layout and its mini-map cell as the selection (blue,
  // solid) or not (black, clear): the one place that marks a panel.
  void MarkPanel(int layout, int k, bool selected);
  // Steps 1 to 5 of a folder or file-type change: page 1 of the new list.
  void ShowFirstPage();
  // A page button's steps: cue, page, effect code, first file, page fill.
  void TurnPage(browsing::PagePosition to, bool backward);
  // A layout button's steps, for layout 0 to 4 of the layout table.
  void ChangeLayout(int layout);
  // Panels a page in the layout whose button is down.
  int CurrentPanels() const;
  // Loads one panel of the page fill (throws when it cannot show its file).
  void LoadPagePanel(TGKitMultimediaPlay* panel, bool first, bool onePanelLayout);

  // The press on panel k of layout `layout`, shared by the 31 press handlers.
  void PressPanel(int layout, int k, TShiftState shift);

  void WMNCHitTest(TMessage& message);
  // Builds the window and its components from the form description.
  void CreateComponents();
};

extern TMainForm1* MainForm1;
