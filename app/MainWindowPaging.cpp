// The browsing window's four page buttons and five layout buttons. They
// only move the browsing state, write an effect code into the panels and
// fill the page; the page-count routine at the end of the fill enables the
// page buttons, so these test no bounds.
#include <QString>

#include "app/Browsing.h"
#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "app/SoundCues.h"
#include "app/SubWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/Panel.h"
#include "platform/win/SoundCall.h"

void TMainForm1::TurnPage(browsing::PagePosition to, bool backward) {
  // 1. The click effect.
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  // 2. The page.
  PageNo = to.pageNo;
  // 3. The effect code into all panels.
  if (backward) Button3Click(nullptr);
  else Button2Click(nullptr);
  // 4. The first file of the page.
  FileIndex = to.fileIndex;
  // 5. The page fill.
  Button4Click(nullptr);
}

int TMainForm1::CurrentPanels() const {
  const int layout = layouts::CurrentLayout(*this);
  return layout < 0 ? 1 : layouts::kLayouts[static_cast<size_t>(layout)].panels;
}

void TMainForm1::SSButton11Click(TObject*) { TurnPage(browsing::FirstPage(), true); }

void TMainForm1::SSButton12Click(TObject*) {
  TurnPage(browsing::PreviousPage({PageNo, FileIndex}, CurrentPanels()), true);
}

void TMainForm1::SSButton13Click(TObject*) {
  TurnPage(browsing::NextPage({PageNo, FileIndex}, CurrentPanels()), false);
}

void TMainForm1::SSButton14Click(TObject*) {
  const int layout = layouts::CurrentLayout(*this);
  const int pages = layout < 0 ? FileCount : layouts::PageCount(*this, layout);
  TurnPage(browsing::LastPage(pages, CurrentPanels()), false);
}

void TMainForm1::ChangeLayout(int layout) {
  const layouts::Layout& chosen = layouts::kLayouts[static_cast<size_t>(layout)];
  // 1. The click effect; the multi-panel buttons fall back on the default sound.
  PlayClickEffect("Se_01.wav", chosen.clickWithDefault ? SND_ASYNC : SND_ASYNC | SND_NODEFAULT);
  // 2. The button's voice.
  PlayVoice(chosen.voice);
  // 3. Page 1.
  PageNo = 1;
  // 4. This layout's container and mini-map shown, the others' hidden in order.
  layouts::Container(*this, layout)->SetVisible(true);
  layouts::MiniMapPanel(*SubForm1, layout)->SetVisible(true);
  for (int other = 0; other < layouts::kLayoutCount; ++other) {
    if (other == layout) continue;
    layouts::Container(*this, other)->SetVisible(false);
    layouts::MiniMapPanel(*SubForm1, other)->SetVisible(false);
  }
  // 5. The forward effect code.
  Button2Click(nullptr);
  // 6. The first file.
  FileIndex = 0;
  // 7. The page fill, with nothing decoded ahead for the old layout's panel sizes kept.
  DropPreparedFileNames();
  Button4Click(nullptr);
  // 8. The other layouts' panels emptied, layout by layout, panel by panel.
  for (int other = 0; other < layouts::kLayoutCount; ++other) {
    if (other == layout) continue;
    for (int k = 1; k <= layouts::kLayouts[static_cast<size_t>(other)].panels; ++k)
      layouts::MediaPanel(*this, other, k)->SetFileName(QString());
  }
}

void TMainForm1::SSButton1Click(TObject*) { ChangeLayout(0); }
void TMainForm1::SSButton2Click(TObject*) { ChangeLayout(1); }
void TMainForm1::SSButton3Click(TObject*) { ChangeLayout(2); }
void TMainForm1::SSButton4Click(TObject*) { ChangeLayout(3); }
void TMainForm1::SSButton5Click(TObject*) { ChangeLayout(4); }
