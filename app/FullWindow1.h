// The full-screen viewer: a borderless, maximised window that shows one file
// of the browsing window's list at a time, stepped by mouse presses or by
// the slide-show timer. It borrows the browsing window's FileIndex while it
// is open and puts it back when it closes.
#pragma once

#include "platform/vcl/Form.h"

class TMainMenu;
class TMenuItem;
class TTimer;
class TGKitMultimediaPlay;

class TFullForm1 : public TForm {
 public:
  explicit TFullForm1(TComponent* owner);

  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* S1 = nullptr;
  TMenuItem* N2 = nullptr;
  TTimer* Timer1 = nullptr;
  TMenuItem* P1 = nullptr;
  TMenuItem* N3 = nullptr;
  TMenuItem* N4 = nullptr;
  TMenuItem* N5 = nullptr;
  TMenuItem* N6 = nullptr;
  TMenuItem* N7 = nullptr;
  TMenuItem* N11 = nullptr;
  TMenuItem* N12 = nullptr;
  TMenuItem* suto1 = nullptr;
  TMenuItem* N10 = nullptr;
  TMenuItem* N13 = nullptr;
  TGKitMultimediaPlay* FullImage1 = nullptr;
  TMenuItem* N8 = nullptr;

  void FormShow(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void Timer1Timer(TObject* sender);
  void FullImage1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void N1Click(TObject* sender);
  void N2Click(TObject* sender);
  void N12Click(TObject* sender);
  void N3Click(TObject* sender);
  void N4Click(TObject* sender);
  void N5Click(TObject* sender);
  void N6Click(TObject* sender);
  void N7Click(TObject* sender);
  void N10Click(TObject* sender);
  void N13Click(TObject* sender);

 private:
  void CreateComponents();
  enum class StepBy { Timer, Press };
  void Step(int delta, StepBy by);
  void ShowFile(int index, StepBy by);
  void ShowBlank();
  void PrepareNextFileAfterPaint();
  void PrepareNextFile();
  void ChooseInterval(TMenuItem* chosen, int milliseconds);

  int SavedIndex = 0;
};

extern TFullForm1* FullForm1;
