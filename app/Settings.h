// The settings file "Orvanta.ini": seven options of the browsing window kept
// from one run to the next in the section "SET0". The options live in the
// browsing window's controls; these routines move them between the
// controls and one settings-file object.
#pragma once

#include <string>

class TIniFile;

// The program's folder followed by "Orvanta.ini".
std::string SettingsFilePath();

// "EFFECTS", "STRETCH", "MEDIABAR", "AUTOPLAY": each control set, then its handler run.
void RestoreDisplayOptions(const TIniFile& ini);
// "SHEET": for 1 to 5 the layout button set down and its handler run; else nothing.
void RestoreLayout(const TIniFile& ini);
// "VOICE", "SE": the toggles set without their handlers.
void RestoreSoundToggles(const TIniFile& ini);
// The seven keys in the order "EFFECTS", "STRETCH", "MEDIABAR", "AUTOPLAY",
// "VOICE", "SE", "SHEET". The first write that fails raises.
void SaveOptions(TIniFile& ini);
