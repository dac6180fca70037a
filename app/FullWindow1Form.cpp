// The full-screen viewer's form description.
#include "app/FullWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/FormDescription.h"
#include "platform/vcl/Menu.h"
#include "platform/vcl/Timer.h"

using vcl::Create;

namespace {

// The defaults describe a plain, enabled item without a shortcut, so a call names only the
// settings in which its item differs.
struct ItemSettings {
  TShortCut shortCut = 0;
  bool checked = false;
  bool enabled = true;
  int groupIndex = 0;
};

// The form is the owner, while `parent` is the menu the item appears in. Items are added as they
// are made, so the order of the calls is the order on screen.
TMenuItem* Item(TComponent* owner, TMenuItem* parent, const std::string& name, const std::string& caption,
                ItemSettings settings = {}) {
  auto* item = new TMenuItem(owner);
  item->SetName(name);
  item->SetCaption(caption);
  item->SetShortCut(settings.shortCut);
  item->SetChecked(settings.checked);
  item->SetEnabled(settings.enabled);
  item->SetGroupIndex(settings.groupIndex);
  parent->Add(item);
  return item;
}

// Joins the Ctrl flag and the key's character code into one value; the callers pass capital
// letters.
constexpr TShortCut kCtrl(char key) { return static_cast<TShortCut>(scCtrl | key); }

}  // namespace

// Builds the menu, the timer and the panel, then connects the handlers. The starting values of
// menu items, timer and panel must agree, because the handlers change them in pairs.
void TFullForm1::CreateComponents() {
  SetName("FullForm1");
  SetBorderStyle(bsNone);
  SetWindowState(wsMaximized);
  SetColor(clBlack);

  MainMenu1 = new TMainMenu(this);
  MainMenu1->SetName("MainMenu1");
  TMenuItem* bar = MainMenu1->Items();
  N1 = Item(this, bar, "N1", "閉じる(&C)");
  S1 = Item(this, bar, "S1", "スライドショー(&S)");
  N2 = Item(this, S1, "N2", "スタート(&P)", {.shortCut = kCtrl('P')});
  N11 = Item(this, S1, "N11", "-");
  // Stop starts disabled and Start enabled, to match the timer switched off below: the same state
  // that N12Click leaves behind.
  N12 = Item(this, S1, "N12", "ストップ(&S)", {.shortCut = kCtrl('S'), .enabled = false});
  suto1 = Item(this, bar, "suto1", "設定 (&O)");
  P1 = Item(this, suto1, "P1", "スライド間隔(&P)");
  N3 = Item(this, P1, "N3", "１秒(&H)", {.groupIndex = 1});
  N4 = Item(this, P1, "N4", "３秒(&F)", {.groupIndex = 1});
  // The checked item must match the timer's starting interval of 5000 ms below; ChooseInterval
  // keeps the two together afterwards.
  N5 = Item(this, P1, "N5", "５秒(&N)", {.checked = true, .groupIndex = 1});
  N6 = Item(this, P1, "N6", "７秒(&S)", {.groupIndex = 1});
  N7 = Item(this, P1, "N7", "１０秒(&L)", {.groupIndex = 1});
  // The check mark is itself the loop setting: Step and PrepareNextFile read it, and no other
  // variable holds it.
  N13 = Item(this, suto1, "N13", "ループ(&L)", {.checked = true});
  N8 = Item(this, suto1, "N8", "-");
  // Checked to agree with the cwmViewAdjust style given to the panel below; N10Click derives the
  // style from this mark.
  N10 = Item(this, suto1, "N10", "ストレッチ(&S)", {.shortCut = kCtrl('V'), .checked = true});
  SetMenu(MainMenu1);

  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetEnabled(false);
  Timer1->SetInterval(5000);

  FullImage1 = Create<TGKitMultimediaPlay>(this, this, "FullImage1", 0, 0, 640, 480);
  // The client alignment makes the panel fill the form, so the 640 by 480 above is only its size
  // at creation.
  FullImage1->SetAlign(alClient);
  FullImage1->SetBackColor(0);
  FullImage1->SetBorderStyle(0);
  FullImage1->SetAppearance(0);
  FullImage1->SetAutoPlay(true);
  FullImage1->SetControlBar(false);
  // Holds for files loaded before the first step; Step then sets the browsing window's forward or
  // backward effect each time.
  FullImage1->SetEffect(cwmEffectFadeChange);
  FullImage1->SetPlayCount(1);
  FullImage1->SetStatusBar(false);
  FullImage1->SetScrollBar(true);
  FullImage1->SetTrackBar(false);
  FullImage1->SetViewStyle(cwmViewAdjust);

  // Connected last, when every component exists, so that no handler can meet a member that is
  // still null.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  FullImage1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    FullImage1MouseDown(s, b, sh, x, y);
  };
  N1->OnClick = [this](TObject* s) { N1Click(s); };
  N2->OnClick = [this](TObject* s) { N2Click(s); };
  N12->OnClick = [this](TObject* s) { N12Click(s); };
  N3->OnClick = [this](TObject* s) { N3Click(s); };
  N4->OnClick = [this](TObject* s) { N4Click(s); };
  N5->OnClick = [this](TObject* s) { N5Click(s); };
  N6->OnClick = [this](TObject* s) { N6Click(s); };
  N7->OnClick = [this](TObject* s) { N7Click(s); };
  N10->OnClick = [this](TObject* s) { N10Click(s); };
  N13->OnClick = [this](TObject* s) { N13Click(s); };
}
