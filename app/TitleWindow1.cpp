/*
 * Starts and ends the program around the title window. FormCreate builds the browsing and sub
 * windows, restores the settings into them and starts the timer that animates the title; the four
 * entries then open the browser, the guide or the information window, or close the program.
 * FormClose saves the settings while the controls still exist, then stays for the farewell voice.
 */
#include "app/TitleWindow1.h"

#include <QThread>
#include <chrono>
#include <memory>

#include "app/InfoWindow1.h"
#include "app/MainWindow1.h"
#include "app/Settings.h"
#include "app/SoundCues.h"
#include "app/SubWindow1.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DragArea.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/IniFile.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/Timer.h"
#include "platform/win/ProgramFolder.h"
#include "platform/win/Shell.h"
#include "platform/win/SoundCall.h"

TTitleForm1* TitleForm1 = nullptr;

namespace {

// The folder part of a path, without its trailing separator.
std::string ExtractFileDir(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // Only the text before the last slash is kept, so "/app" gives an empty folder, as does a path
  // without a slash.
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Waits on the steady clock until `deadline`, letting pending messages run.
void WaitProcessingMessages(std::chrono::steady_clock::time_point deadline) {
  while (std::chrono::steady_clock::now() < deadline) {
    Application->ProcessMessages();
    // The short sleep keeps the loop from occupying a processor core; a deadline already past
    // returns at once.
    QThread::msleep(2);
  }
}

}  // namespace

TTitleForm1::TTitleForm1(TComponent* owner) : TForm(owner) {
  ReadFormDescription([this] { CreateComponents(); });
}

void TTitleForm1::FormCreate(TObject*) {
  // Both windows must exist before the settings are restored, since the layout handler also
  // switches the sub window's mini-maps.
  MainForm1 = new TMainForm1(this);
  SubForm1 = new TSubForm1(this);

  PlayVoiceAlways(win::ProgramFolder() + "Vo_t01.wav");

  // The program's folder is known before the saved layout is restored: that
  // layout's page fill writes the blank image from there.
  MainForm1->AppDir = ExtractFileDir(Application->ExeName()) + MainForm1->Label1->Caption();
  // Button6Click uses this separator to cut the file name and trim the folder.
  MainForm1->PathDelim = MainForm1->Label1->Caption();

  auto ini = std::make_unique<TIniFile>(SettingsFilePath());
  RestoreDisplayOptions(*ini);
  RestoreLayout(*ini);

  MainForm1->PageNo = 1;
  MainForm1->DirectoryListBox1->SetItemIndex(0);
  MainForm1->DirectoryListBox1->OpenCurrent();

  MainForm1->ComboBox3->SetItemIndex(0);

  // Restored last, so the cues played while the layout is restored follow the toggles' initial
  // states, not the saved ones.
  RestoreSoundToggles(*ini);
  ini.reset();

  Timer1->SetEnabled(true);
}

void TTitleForm1::Timer1Timer(TObject*) {
  if (Panel7->Height() >= 200) return;
  Panel7->SetHeight(Panel7->Height() + 1);
  // The image rises one pixel for every two that the panel grows.
  if (Panel7->Height() % 2 == 0) Image7->SetTop(Image7->Top() - 1);
  for (TSpeedButton* entry : {SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton5}) {
    // One entry is brightened per tick, and the next waits until this one passes the limit. From
    // black, eight steps of 0x1F bring each channel to 0xF8, so an entry takes eight ticks.
    if (entry->Font().Color() <= 0xF0F0F0) {
      entry->Font().SetColor(entry->Font().Color() + 0x1F1F1F);
      return;
    }
  }
  // Reached on the first tick that finds all four entries bright.
  Timer1->SetEnabled(false);
  for (TSpeedButton* entry : {SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton5})
    entry->Font().SetStyle(Font().Style() + TFontStyles{fsUnderline});
}

void TTitleForm1::SpeedButton1Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_t03.wav");
  if (MainForm1->Shown == 0) MainForm1->DirectoryListBox1Change(nullptr);
  Hide();
  MainForm1->Show();
  // The position is taken from the browsing window each time, so the sub window follows it if it
  // has been moved; its own size is kept.
  SubForm1->SetBounds(MainForm1->Left() + 238, MainForm1->Top() + 463, SubForm1->Width(), SubForm1->Height());
  SubForm1->Show();
}

void TTitleForm1::SpeedButton3Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_t05.wav");
  const std::string guide = MainForm1->AppDir + "Readme.txt";
  ShellExecuteA(Handle(), "OPEN", guide.c_str(), "", "", SW_SHOW);
}

void TTitleForm1::SpeedButton4Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  PlayVoice("Vo_t06.wav");
  InfoForm1->ShowModal();
}

void TTitleForm1::SpeedButton5Click(TObject*) {
  PlayClickEffect("Se_01.wav", SND_ASYNC | SND_NODEFAULT);
  Close();
}

void TTitleForm1::FormClose(TObject*, TCloseAction&) {
  {
    // The inner block ends the settings object's life before the waits begin. A failed write
    // raises here, and the farewell is then skipped.
    TIniFile ini(SettingsFilePath());
    SaveOptions(ini);
  }
  Hide();
  const auto t0 = std::chrono::steady_clock::now();
  WaitProcessingMessages(t0 + std::chrono::milliseconds(600));
  PlayVoiceAlways(MainForm1->AppDir + "Vo_t02.wav");
  // Both deadlines count from t0: the voice starts 0.6 seconds after the window hides and the wait
  // ends at 3.6, so time spent opening the voice does not lengthen the exit.
  WaitProcessingMessages(t0 + std::chrono::milliseconds(3600));
}

void TTitleForm1::Dispatch(TMessage& message) {
  if (!vcl::RouteHitTest(message, [this](TMessage& m) { WMNCHitTest(m); })) TForm::Dispatch(message);
}

// The borderless title can be dragged by its surface, like the sub window.
void TTitleForm1::WMNCHitTest(TMessage& message) { vcl::AnswerAsCaption(message); }
