// The browsing window's effect list, the two routines that write its pair
// into the media panels, and the stretch, seek-bar and auto-play toggles.
// Every write goes to all 31 panels, those of the hidden layouts included,
// so that a layout change keeps the options and the current effect.
#include <array>
#include <utility>

#include "app/MainWindow1.h"
#include "app/SoundCues.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/win/SoundCall.h"

namespace {

// The forward and backward codes of the effect list's entries, by index.
constexpr std::array<std::pair<int, int>, 6> kEffectPairs{{
    {cwmEffectNone, cwmEffectNone},
    {cwmEffectFadeChange, cwmEffectFadeChange},
    {cwmEffectFadeInOut, cwmEffectFadeInOut},
    {cwmEffectScrollIn4, cwmEffectScrollOut3},
    {cwmEffectSlide4, cwmEffectSlide3},
    {cwmEffectRandomWipe1, cwmEffectRandomWipe1},
}};

}  // namespace

void TMainForm1::ComboBox1Change(TObject*) {
  const int index = ComboBox1->ItemIndex();
  // No selection (-1) or an unknown entry keeps the pair.
  if (index < 0 || index >= static_cast<int>(kEffectPairs.size())) return;
  EffectNext = kEffectPairs[static_cast<size_t>(index)].first;
  EffectBack = kEffectPairs[static_cast<size_t>(index)].second;
}

void TMainForm1::Button2Click(TObject*) {
  for (TGKitMultimediaPlay* panel : AllMediaPanels()) panel->SetEffect(EffectNext);
}

void TMainForm1::Button3Click(TObject*) {
  for (TGKitMultimediaPlay* panel : AllMediaPanels()) panel->SetEffect(EffectBack);
}

void TMainForm1::SSButton17Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  const int style = SSButton17->Down() ? cwmViewAdjust : cwmViewNormal;
  for (TGKitMultimediaPlay* panel : AllMediaPanels()) panel->SetViewStyle(style);
  FormResize(nullptr);
}

void TMainForm1::SSButton18Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  const bool on = SSButton18->Down();
  for (TGKitMultimediaPlay* panel : AllMediaPanels()) panel->SetControlBar(on);
}

void TMainForm1::SSButton22Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  const bool on = SSButton22->Down();
  for (TGKitMultimediaPlay* panel : AllMediaPanels()) panel->SetAutoPlay(on);
}
