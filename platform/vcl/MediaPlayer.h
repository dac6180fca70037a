// The class library's MCI player, as the program uses it: a hidden component
// that opens a sound file and plays it on the audio engine's voice channel.
// One voice sounds at a time: a new voice cuts off the one playing.
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/Component.h"
#include "platform/vcl/Types.h"

namespace audio { class Source; }

enum class TMPBtnType { btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject };
using TButtonSet = Set<TMPBtnType>;

class TMediaPlayer : public TComponent {
 public:
  explicit TMediaPlayer(TComponent* owner);
  ~TMediaPlayer() override;  // closes the device

  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

  // Closes the device if one is open (a voice of this player still playing
  // stops), then opens FileName; throws Exception when it cannot be opened.
  void Open();
  // Starts playing the open file and returns at once (with Wait, when it has
  // played). Without an open file it does nothing and reports nothing.
  void Play();
  // Stops this player's voice; the file stays open.
  void Stop();
  // Stops this player's voice and closes the file.
  void Close();
  bool IsOpen() const { return source_ != nullptr; }

  // Design settings. The player has no window here: Visible and
  // VisibleButtons are kept for the form description's sake.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  TButtonSet VisibleButtons() const { return visibleButtons_; }
  void SetVisibleButtons(TButtonSet buttons) { visibleButtons_ = buttons; }
  // Whether the form opens the file when it is loaded; the program opens its
  // files itself.
  bool AutoOpen() const { return autoOpen_; }
  void SetAutoOpen(bool autoOpen) { autoOpen_ = autoOpen; }
  // Whether Play returns only when the file has played.
  bool Wait() const { return wait_; }
  void SetWait(bool wait) { wait_ = wait; }

 private:
  // True while the voice channel plays this player's voice.
  bool OwnsVoice() const;
  void StopOwnVoice();

  std::string fileName_;
  std::shared_ptr<audio::Source> source_;
  bool visible_ = true;
  TButtonSet visibleButtons_{TMPBtnType::btPlay, TMPBtnType::btPause, TMPBtnType::btStop,
                             TMPBtnType::btNext, TMPBtnType::btPrev,  TMPBtnType::btStep,
                             TMPBtnType::btBack, TMPBtnType::btRecord, TMPBtnType::btEject};
  bool autoOpen_ = false;
  bool wait_ = false;
};
