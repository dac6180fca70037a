#include "app/FullWindow1.h"

#include <QTimer>

#include "app/Browsing.h"
#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "app/SoundCues.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/base/Exception.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/Menu.h"
#include "platform/vcl/Timer.h"
#include "platform/win/FileNameText.h"
#include "platform/win/SoundCall.h"

TFullForm1* FullForm1 = nullptr;

namespace {

void PlayMenuClick() { PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT); }

}  // namespace

TFullForm1::TFullForm1(TComponent* owner) : TForm(owner) {
  ReadFormDescription([this] { CreateComponents(); });
}

// The sub window has loaded the selected panel's file; the index moves from
// the page's first file to that panel's, found by its blue background.
void TFullForm1::FormShow(TObject*) {
  SavedIndex = MainForm1->FileIndex;
  const int layout = layouts::CurrentLayout(*MainForm1);
  if (layout < 0) return;
  // Panel 1 adds nothing and is never read; in the one-panel layout no
  // colour is read at all. Every blue panel adds its offset.
  for (int k = 2; k <= layouts::kLayouts[layout].panels; ++k)
    if (layouts::MediaPanel(*MainForm1, layout, k)->BackColor() == layouts::kSelectedPanelColor)
      MainForm1->FileIndex += k - 1;
}

void TFullForm1::FormClose(TObject*, TCloseAction&) {
  N12Click(nullptr);
  FullImage1->SetFileName(QString());
  MainForm1->FileIndex = SavedIndex;
}

void TFullForm1::Timer1Timer(TObject*) { Step(+1, StepBy::Timer); }

void TFullForm1::FullImage1MouseDown(TObject*, TMouseButton, TShiftState shift, int, int) {
  if (shift.Contains(ssRight)) Step(-1, StepBy::Press);
  else Step(+1, StepBy::Press);
}

// One step through the list:
// 1. the step's effect goes to the panel;
// 2. the index moves, or wraps round at an end when the loop is on;
// 3. at an end without the loop the show stops and the file on screen stays;
// 4. otherwise the file at the new index is loaded;
// 5. and the file a forward step would show next is decoded ahead.
void TFullForm1::Step(int delta, StepBy by) {
  FullImage1->SetEffect(delta > 0 ? MainForm1->EffectNext : MainForm1->EffectBack);
  bool stopped = false;
  const int index = browsing::StepIndex(MainForm1->FileIndex, MainForm1->FileCount, delta, N13->Checked(), &stopped);
  if (stopped) {
    N12Click(nullptr);
    return;
  }
  MainForm1->FileIndex = index;
  // Queued first, so that it runs even when this file fails: the show goes on.
  PrepareNextFileAfterPaint();
  ShowFile(index, by);
}

// While one file stands, the one a forward step comes to is decoded at the
// panel's size on the media layer's worker threads. The work is handed over
// once the event loop has painted the file just loaded, so that the workers
// do not compete with that paint.
void TFullForm1::PrepareNextFileAfterPaint() {
  QTimer::singleShot(0, FullImage1->Widget(), [this] { PrepareNextFile(); });
}

void TFullForm1::PrepareNextFile() {
  // Closing or closed in the meantime: nothing more will be shown.
  if (!Visible() || ModalResult() != mrNone) return;
  bool stopped = false;
  const int next = browsing::StepIndex(MainForm1->FileIndex, MainForm1->FileCount, +1, N13->Checked(), &stopped);
  const TStrings& files = MainForm1->FileListBox1->Items();
  if (stopped || next >= files.Count()) return;
  PrepareFileNames({{FullImage1, win::FileNameToWide(files[next])}});
}

// A file that cannot be shown (removed, damaged, or past the end of a list
// that has shrunk) leaves the blank image on screen and the index on it, so
// that the show goes on with the next file. A press tells the user why in
// the exception box; a timer tick does not, or a running show would stack
// up one box for each bad file.
void TFullForm1::ShowFile(int index, StepBy by) {
  const TStrings& files = MainForm1->FileListBox1->Items();
  try {
    if (index >= files.Count()) throw Exception("ファイルがありません");
    FullImage1->SetFileName(win::FileNameToWide(files[index]));
  } catch (const std::exception&) {
    ShowBlank();
    if (by == StepBy::Press) throw;
  }
}

void TFullForm1::ShowBlank() {
  try {
    FullImage1->SetFileName(win::FileNameToWide(MainForm1->BlankImagePath()));
  } catch (const std::exception&) {
    // Without the blank image the panel is emptied instead.
    FullImage1->SetFileName(QString());
  }
}

void TFullForm1::N1Click(TObject*) {
  PlayMenuClick();
  Close();
}

void TFullForm1::N2Click(TObject*) {
  PlayMenuClick();
  N2->SetEnabled(false);
  N12->SetEnabled(true);
  Timer1->SetEnabled(true);
  PrepareNextFileAfterPaint();
}

void TFullForm1::N12Click(TObject*) {
  PlayMenuClick();
  N2->SetEnabled(true);
  N12->SetEnabled(false);
  Timer1->SetEnabled(false);
}

// The five interval items: exactly one of them is checked.
void TFullForm1::ChooseInterval(TMenuItem* chosen, int milliseconds) {
  PlayMenuClick();
  for (TMenuItem* item : {N3, N4, N5, N6, N7}) item->SetChecked(item == chosen);
  Timer1->SetInterval(milliseconds);
}

void TFullForm1::N3Click(TObject*) { ChooseInterval(N3, 1000); }
void TFullForm1::N4Click(TObject*) { ChooseInterval(N4, 3000); }
void TFullForm1::N5Click(TObject*) { ChooseInterval(N5, 5000); }
void TFullForm1::N6Click(TObject*) { ChooseInterval(N6, 7000); }
void TFullForm1::N7Click(TObject*) { ChooseInterval(N7, 10000); }

void TFullForm1::N10Click(TObject*) {
  PlayMenuClick();
  N10->SetChecked(!N10->Checked());
  FullImage1->SetViewStyle(N10->Checked() ? cwmViewAdjust : cwmViewNormal);
}

void TFullForm1::N13Click(TObject*) {
  PlayMenuClick();
  N13->SetChecked(!N13->Checked());
}
