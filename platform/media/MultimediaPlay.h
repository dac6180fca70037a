// The multimedia play control of the media pack: one media panel that shows
// a picture or plays a movie or a sound. Writing FileName loads the file
// before it returns and animates to it with the panel's Effect.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "platform/media/EffectCodes.h"
#include "platform/vcl/Control.h"

namespace media { class PanelView; }

constexpr int cwmViewNormal = 0;  // the picture at its own size, centred, clipped by the panel
constexpr int cwmViewAdjust = 1;  // fitted to the panel, keeping its proportions

class TGKitMultimediaPlay : public TWinControl {
 public:
  explicit TGKitMultimediaPlay(TComponent* owner);
  ~TGKitMultimediaPlay() override;

  // The text last written; a write that fails keeps the previous one. The
  // empty text stops playback and leaves the background alone. The text is
  // the file's name as win::FileNameToWide gives it, so that any bytes a
  // name holds reach the file system unchanged.
  QString FileName() const;
  void SetFileName(const QString& fileName);
  // 1 image, 2 sound, 3 movie; 0 when the panel shows nothing.
  int MediaType() const;

  TColor BackColor() const { return backColor_; }
  void SetBackColor(TColor color);
  int Effect() const;
  void SetEffect(int effect);
  int ViewStyle() const;
  void SetViewStyle(int style);
  bool ControlBar() const;
  void SetControlBar(bool on);
  bool AutoPlay() const;
  void SetAutoPlay(bool on);
  int PlayCount() const;
  void SetPlayCount(int count);  // 1 plays once, 0 repeats

  // Design settings: BorderStyle 1 draws a thin border; the others are kept.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  int Appearance() const { return appearance_; }
  void SetAppearance(int appearance) { appearance_ = appearance; }
  bool StatusBar() const { return statusBar_; }
  void SetStatusBar(bool on) { statusBar_ = on; }
  bool ScrollBar() const { return scrollBar_; }
  void SetScrollBar(bool on) { scrollBar_ = on; }
  bool TrackBar() const { return trackBar_; }
  void SetTrackBar(bool on) { trackBar_ = on; }

  media::PanelView* View() const;

 private:
  TColor backColor_ = clBlack;
  int borderStyle_ = 0;
  int appearance_ = 0;
  bool statusBar_ = false;
  bool scrollBar_ = false;
  bool trackBar_ = false;
};

// Hands the files these panels are about to be given to the media layer at
// once: each is decoded on worker threads at its panel's present size and
// view style, and a later write of the same name to a panel of that size and
// style takes the ready result. Relative names resolve against the current
// directory now.
void PrepareFileNames(const std::vector<std::pair<TGKitMultimediaPlay*, QString>>& loads);

// Drops all work done or queued ahead (the folder, the mask or the layout changed).
void DropPreparedFileNames();
