// The about window: the maker's logo, the product title and version in the
// caption, and the maker's web and mail addresses, which open in the shell.
#pragma once

#include "platform/vcl/Form.h"

class TPanel;
class TSpeedButton;
class TImage;
class TLabel;

class TInfoForm1 : public TForm {
 public:
  explicit TInfoForm1(TComponent* owner);

  TPanel* Panel1 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  TImage* Image1 = nullptr;
  TSpeedButton* SpeedButton3 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;

  void SpeedButton1Click(TObject* sender);
  void SpeedButton2Click(TObject* sender);
  void SpeedButton3Click(TObject* sender);

  // The maker's addresses, short enough that "url : " and "mail : " with
  // them fit the labels' designed widths in the window's font.
  static constexpr const char* kWebSite = "http://zt.example/";
  static constexpr const char* kWebHost = "zt.example";
  static constexpr const char* kSupportMail = "hi@zt.example";

 private:
  void CreateComponents();
};

extern TInfoForm1* InfoForm1;
