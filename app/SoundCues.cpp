/*
 * Plays the click effects and voices, reading the toggles at each call and staying silent while
 * MainForm1 is null. PlayVoice checks its toggle, then hands the full path to PlayVoiceAlways.
 */
#include "app/SoundCues.h"

#include "app/MainWindow1.h"
#include "platform/vcl/MediaPlayer.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/win/SoundCall.h"

void PlayClickEffect(const char* file, UINT flags) {
  if (!MainForm1 || !MainForm1->SSButton20->Down()) return;
  sndPlaySoundA(file, flags);
}

void PlayVoiceAlways(const std::string& path) {
  if (!MainForm1) return;
  try {
    // One try block covers the three steps, so a failed Open never reaches Play.
    MainForm1->MediaPlayer1->SetFileName(path);
    MainForm1->MediaPlayer1->Open();
    MainForm1->MediaPlayer1->Play();
  } catch (const std::exception&) {
    // A voice that cannot be played is skipped; the handler goes on.
  }
}

void PlayVoice(const std::string& file) {
  if (!MainForm1 || !MainForm1->SSButton19->Down()) return;
  PlayVoiceAlways(MainForm1->AppDir + file);
}
