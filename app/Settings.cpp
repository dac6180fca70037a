/*
 * Copies the browsing window's options between its controls and the settings file. Restoring is
 * split into three routines so that the caller can place other start-up steps between them; all of
 * them need MainForm1 to exist. Each control's present state is the default for its key, so a
 * missing key leaves that control as it was.
 */
#include "app/Settings.h"

#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/IniFile.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/win/ProgramFolder.h"

namespace {

const char* const kSection = "SET0";

}  // namespace

std::string SettingsFilePath() { return win::ProgramFolder() + "Orvanta.ini"; }

void RestoreDisplayOptions(const TIniFile& ini) {
  TMainForm1& m = *MainForm1;
  const int effect = ini.ReadInteger(kSection, "EFFECTS", m.ComboBox1->ItemIndex());
  // An index outside the list becomes -1, no selection: with 10 entries, 9 is kept and 10 gives
  // -1.
  m.ComboBox1->SetItemIndex(effect >= 0 && effect < m.ComboBox1->Items().Count() ? effect : -1);
  // Setting a control from code does not count as a user's choice, so the handler is called by
  // hand, after the new state is in place.
  m.ComboBox1Change(nullptr);
  m.SSButton17->SetDown(ini.ReadBool(kSection, "STRETCH", m.SSButton17->Down()));
  m.SSButton17Click(nullptr);
  m.SSButton18->SetDown(ini.ReadBool(kSection, "MEDIABAR", m.SSButton18->Down()));
  m.SSButton18Click(nullptr);
  m.SSButton22->SetDown(ini.ReadBool(kSection, "AUTOPLAY", m.SSButton22->Down()));
  m.SSButton22Click(nullptr);
}

void RestoreLayout(const TIniFile& ini) {
  TMainForm1& m = *MainForm1;
  // A missing key reads as 0, which matches no layout and leaves the current one.
  const int layout = layouts::LayoutOfSheet(ini.ReadInteger(kSection, "SHEET", 0));
  if (layout < 0) return;
  layouts::Button(m, layout)->SetDown(true);
  layouts::ClickButton(m, layout);
}

void RestoreSoundToggles(const TIniFile& ini) {
  TMainForm1& m = *MainForm1;
  // No handler is needed, since the sound cues read these toggles at each call.
  m.SSButton19->SetDown(ini.ReadBool(kSection, "VOICE", m.SSButton19->Down()));
  m.SSButton20->SetDown(ini.ReadBool(kSection, "SE", m.SSButton20->Down()));
}

void SaveOptions(TIniFile& ini) {
  TMainForm1& m = *MainForm1;
  ini.WriteInteger(kSection, "EFFECTS", m.ComboBox1->ItemIndex());
  ini.WriteBool(kSection, "STRETCH", m.SSButton17->Down());
  ini.WriteBool(kSection, "MEDIABAR", m.SSButton18->Down());
  ini.WriteBool(kSection, "AUTOPLAY", m.SSButton22->Down());
  ini.WriteBool(kSection, "VOICE", m.SSButton19->Down());
  ini.WriteBool(kSection, "SE", m.SSButton20->Down());
  const int layout = layouts::CurrentLayout(m);
  // With no current layout the key is not written, so the file keeps its earlier value.
  if (layout >= 0) ini.WriteInteger(kSection, "SHEET", layouts::kLayouts[static_cast<size_t>(layout)].sheet);
}
