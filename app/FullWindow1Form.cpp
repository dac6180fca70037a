// The full-screen viewer's form description.
#include "app/FullWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/FormDescription.h"
#include "platform/vcl/Timer.h"

using vcl::Create;

void TFullForm1::CreateComponents() {
  SetName("FullForm1");
  SetBorderStyle(bsNone);
  SetWindowState(wsMaximized);
  SetColor(clBlack);

  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetEnabled(false);
  Timer1->SetInterval(5000);

  FullImage1 = Create<TGKitMultimediaPlay>(this, this, "FullImage1", 0, 0, 640, 480);
  FullImage1->SetAlign(alClient);
  FullImage1->SetBackColor(0);
  FullImage1->SetBorderStyle(0);
  FullImage1->SetAppearance(0);
  FullImage1->SetAutoPlay(true);
  FullImage1->SetControlBar(false);
  FullImage1->SetEffect(cwmEffectFadeChange);
  FullImage1->SetPlayCount(1);
  FullImage1->SetStatusBar(false);
  FullImage1->SetScrollBar(true);
  FullImage1->SetTrackBar(false);
  FullImage1->SetViewStyle(cwmViewAdjust);
}
