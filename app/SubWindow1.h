// The sub window: a small borderless strip that floats above the other
// windows while the user browses. It names the selected file, its folder and
// its kind, mirrors the page layout as a mini-map and offers five buttons:
// full screen, print, copy, open the folder and close. The browsing window
// fills it (TMainForm1::Button6Click); the title window places and shows it.
#pragma once

#include <string>

#include "app/MediaPanels.h"
#include "platform/vcl/Form.h"

class TGradBox;
class TShadowLabel;
class TBevel;
class TPanel;
class TShape;
class TShineSpeedButton;
class TGKitImageEdit;
class TGKitImagePrint;

class TSubForm1 : public TForm {
 public:
  explicit TSubForm1(TComponent* owner);

  TGradBox* GradBox1 = nullptr;
  TShadowLabel* SLabel2 = nullptr;  // kind
  TShadowLabel* SLabel3 = nullptr;  // "File ："
  TShadowLabel* SLabel4 = nullptr;  // file name
  TShadowLabel* SLabel5 = nullptr;  // "Path ："
  TShadowLabel* SLabel6 = nullptr;  // folder
  TBevel* Bevel1 = nullptr;
  TBevel* Bevel2 = nullptr;
  TPanel* Panel20 = nullptr;  // the four action buttons
  TPanel* Panel12 = nullptr;  // the close button
  TShineSpeedButton* SSButton1 = nullptr;  // full screen
  TShineSpeedButton* SSButton4 = nullptr;  // print
  TShineSpeedButton* SSButton5 = nullptr;  // copy
  TShineSpeedButton* SSButton6 = nullptr;  // open the folder
  TShineSpeedButton* SSButton9 = nullptr;  // close
  // The mini-map: one panel per layout, one cell per media panel.
  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TPanel* Panel3 = nullptr;
  TPanel* Panel4 = nullptr;
  TPanel* Panel5 = nullptr;
#define ORVANTA_DECLARE_CELL(N, K) TShape* Shape##N##_##K = nullptr;
  ORVANTA_MEDIA_PANELS(ORVANTA_DECLARE_CELL)
#undef ORVANTA_DECLARE_CELL
  TGKitImageEdit* ImageEdit1 = nullptr;
  TGKitImagePrint* GKitImagePrint1 = nullptr;

  void SSButton1Click(TObject* sender);
  void SSButton4Click(TObject* sender);
  void SSButton5Click(TObject* sender);
  void SSButton6Click(TObject* sender);
  void SSButton9Click(TObject* sender);

  void Dispatch(TMessage& message) override;

 private:
  void WMNCHitTest(TMessage& message);
  // Builds the window and its components from the form description.
  void CreateComponents();
};

extern TSubForm1* SubForm1;

// The full path of the file the labels name: the folder label, the
// separator and the file-name label, without a doubled separator after "/".
std::string SelectedFilePath(const TSubForm1& form);
