#include "app/SubWindow1.h"

#include "app/ProgramLook.h"

TSubForm1* SubForm1 = nullptr;

TSubForm1::TSubForm1(TComponent* owner) : TForm(owner) {
  ReadFormDescription([this] { CreateComponents(); });
}

void TSubForm1::CreateComponents() {
  SetName("SubForm1");
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
  SetBounds(0, 0, 540, 75);
  SetColor(clBlack);
  ApplyProgramFont(Font());
}

void TSubForm1::Dispatch(TMessage& message) {
  if (message.Msg == WM_NCHITTEST) {
    WMNCHitTest(message);
    return;
  }
  TForm::Dispatch(message);
}

void TSubForm1::WMNCHitTest(TMessage& message) { message.Result = HTCAPTION; }
