// The title window: the program's main form. It fades in its four menu
// entries, leads to browsing, the guide, the about window and exit, builds
// the browsing and sub windows and restores and saves the options.
#pragma once

#include "platform/vcl/Form.h"

class TImage;
class TShape;
class TPanel;
class TTimer;
class TSpeedButton;
class TShadowLabel;

class TTitleForm1 : public TForm {
 public:
  explicit TTitleForm1(TComponent* owner);

  TImage* Image1 = nullptr;
  TShape* Shape1 = nullptr;
  TPanel* Panel2 = nullptr;
  TPanel* Panel7 = nullptr;
  TImage* Image2 = nullptr;
  TTimer* Timer1 = nullptr;
  TImage* Image7 = nullptr;
  TPanel* Panel3 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  TSpeedButton* SpeedButton3 = nullptr;
  TSpeedButton* SpeedButton4 = nullptr;
  TSpeedButton* SpeedButton5 = nullptr;
  TShadowLabel* ShadowLabel1 = nullptr;

  void FormCreate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void Timer1Timer(TObject* sender);
  void SpeedButton1Click(TObject* sender);
  void SpeedButton3Click(TObject* sender);
  void SpeedButton4Click(TObject* sender);
  void SpeedButton5Click(TObject* sender);

  void Dispatch(TMessage& message) override;

 private:
  void WMNCHitTest(TMessage& message);
  // Builds the window and its components from the form description.
  void CreateComponents();
};

extern TTitleForm1* TitleForm1;
