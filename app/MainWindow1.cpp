#include "app/MainWindow1.h"

#include "app/SoundCues.h"
#include "app/SubWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/TrackBar.h"
#include "platform/win/SoundCall.h"

TMainForm1* MainForm1 = nullptr;

TMainForm1::TMainForm1(TComponent* owner) : TForm(owner) {
  ReadFormDescription([this] { CreateComponents(); });
}

TMainForm1::~TMainForm1() = default;

std::array<TGKitMultimediaPlay*, kMediaPanelCount> TMainForm1::AllMediaPanels() const {
#define ORVANTA_LIST_PANEL(N, K) Image##N##_##K,
  return {ORVANTA_MEDIA_PANELS(ORVANTA_LIST_PANEL)};
#undef ORVANTA_LIST_PANEL
}

// ------------------------------------------------------------- the window

void TMainForm1::FormClose(TObject*, TCloseAction&) {
  TitleForm1->Show();
  SubForm1->Close();
}

void TMainForm1::FormShow(TObject*) {
  if (Shown != 0) return;
  TGKitMultimediaPlay* first = nullptr;
  if (SSButton1->Down()) first = Image1_1;
  else if (SSButton2->Down()) first = Image2_1;
  else if (SSButton3->Down()) first = Image4_1;
  else if (SSButton4->Down()) first = Image8_1;
  else if (SSButton5->Down()) first = Image16_1;
  if (first) {
    SelMediaType = first->MediaType();
    SelFileName = first->FileName().toStdString();
  }
  Button6Click(nullptr);
  Shown = 1;
}

void TMainForm1::Dispatch(TMessage& message) {
  if (message.Msg == WM_NCHITTEST) {
    WMNCHitTest(message);
    return;
  }
  TForm::Dispatch(message);
}

void TMainForm1::WMNCHitTest(TMessage& message) { message.Result = HTCAPTION; }

// ------------------------------------------- grid layout and window size

void TMainForm1::FormResize(TObject*) {
  if (WindowState() == wsNormal) {
    TrackBar1->SetEnabled(true);
    TrackBar2->SetEnabled(true);
  } else if (WindowState() == wsMaximized) {
    TrackBar1->SetEnabled(false);
    TrackBar2->SetEnabled(false);
  }
  const int hH = (Height() - 24) / 2;
  const int qH = (Height() - 24) / 4;
  const int hW = (Width() - Panel5->Width() - 2) / 2;
  const int qW = (Width() - Panel5->Width() - 2) / 4;

  Image2_1->SetHeight(hH);

  for (TGKitMultimediaPlay* p : {Image4_1, Image4_2, Image4_3, Image4_4}) p->SetHeight(hH);
  Image4_3->SetTop(hH);
  Image4_4->SetTop(hH);
  for (TGKitMultimediaPlay* p : {Image4_1, Image4_2, Image4_3, Image4_4}) p->SetWidth(hW);
  Image4_2->SetLeft(hW);
  Image4_4->SetLeft(hW);

  TGKitMultimediaPlay* const eight[] = {Image8_1, Image8_2, Image8_3, Image8_4,
                                        Image8_5, Image8_6, Image8_7, Image8_8};
  for (TGKitMultimediaPlay* p : eight) p->SetHeight(hH);
  for (int k = 4; k < 8; ++k) eight[k]->SetTop(hH);
  for (TGKitMultimediaPlay* p : eight) p->SetWidth(qW);
  const int columnLeft[] = {0, qW + 1, hW, hW + qW};
  for (int k = 0; k < 8; ++k)
    if (k % 4 != 0) eight[k]->SetLeft(columnLeft[k % 4]);

  TGKitMultimediaPlay* const sixteen[] = {Image16_1,  Image16_2,  Image16_3,  Image16_4,  Image16_5,  Image16_6,
                                          Image16_7,  Image16_8,  Image16_9,  Image16_10, Image16_11, Image16_12,
                                          Image16_13, Image16_14, Image16_15, Image16_16};
  const int rowTop[] = {0, qH + 1, hH, hH + qH};
  for (TGKitMultimediaPlay* p : sixteen) p->SetHeight(qH);
  for (int k = 4; k < 16; ++k) sixteen[k]->SetTop(rowTop[k / 4]);
  for (TGKitMultimediaPlay* p : sixteen) p->SetWidth(qW);
  for (int k = 0; k < 16; ++k)
    if (k % 4 != 0) sixteen[k]->SetLeft(columnLeft[k % 4]);
}

void TMainForm1::Panel5Resize(TObject*) {
  const std::pair<TShineSpeedButton*, TShineSpeedButton*> pairs[] = {
      {SSButton12, SSButton13}, {SSButton18, SSButton22}, {SSButton19, SSButton20}};
  for (const auto& [left, right] : pairs) {
    left->SetWidth(Panel2->Width() / 2);
    right->SetWidth(Panel2->Width() / 2);
    right->SetLeft(left->Width() + 4);
  }
  FormResize(nullptr);
}

void TMainForm1::TrackBar1Change(TObject*) { SetHeight(TrackBar1->Position()); }

void TMainForm1::TrackBar2Change(TObject*) {
  SetWidth(TrackBar2->Position());
  SLabel1->SetVisible(Width() > 650);
}

// ------------------------------------ window buttons, Return, sound toggles

void TMainForm1::SSButton21Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_m06.wav");
  Close();
}

void TMainForm1::SSButton9Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_m06.wav");
  Close();
}

void TMainForm1::SSButton7Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_m08.wav");
  SetWindowState(wsMinimized);
}

void TMainForm1::SSButton8Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_m07.wav");
  if (WindowState() == wsMaximized) {
    SetWindowState(wsNormal);
    SSButton8->SetCaption("□");
  } else {
    SetWindowState(wsMaximized);
    SSButton8->SetCaption("◇");
  }
}

void TMainForm1::SSButton19Click(TObject*) { PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT); }

void TMainForm1::SSButton20Click(TObject*) { PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT); }
