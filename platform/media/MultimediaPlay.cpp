/*
 * Forwards the control's properties to the one panel view it creates, which holds the loaded file
 * and the playback settings. Only the background colour and the border style are also kept here,
 * because their getters read these copies. The two free functions pass files to the decode-ahead
 * layer before the panels are told to load them.
 */
#include "platform/media/MultimediaPlay.h"

#include "platform/media/DecodeAhead.h"
#include "platform/media/PanelView.h"
#include "platform/media/RegularFile.h"
#include "platform/vcl/Graphics.h"

TGKitMultimediaPlay::TGKitMultimediaPlay(TComponent* owner) : TWinControl(owner, new media::PanelView()) {
  // The view is given the field's initial colour here, so both agree before SetBackColor is first
  // called.
  View()->SetBackColor(ToQColor(backColor_));
}

TGKitMultimediaPlay::~TGKitMultimediaPlay() = default;

// The unchecked cast relies on the constructor having handed a PanelView to TWinControl.
media::PanelView* TGKitMultimediaPlay::View() const { return static_cast<media::PanelView*>(Widget()); }

QString TGKitMultimediaPlay::FileName() const { return View()->FileName(); }

void TGKitMultimediaPlay::SetFileName(const QString& fileName) { View()->Load(fileName); }

int TGKitMultimediaPlay::MediaType() const { return static_cast<int>(View()->Kind()); }

void TGKitMultimediaPlay::SetBackColor(TColor color) {
  backColor_ = color;
  View()->SetBackColor(ToQColor(color));
}

int TGKitMultimediaPlay::Effect() const { return View()->Effect(); }

void TGKitMultimediaPlay::SetEffect(int effect) { View()->SetEffect(effect); }

int TGKitMultimediaPlay::ViewStyle() const { return static_cast<int>(View()->Mode()); }

void TGKitMultimediaPlay::SetViewStyle(int style) {
  // Every value but cwmViewNormal selects Adjust, so writing 7 acts like writing 1.
  View()->SetMode(style == cwmViewNormal ? media::ViewMode::Normal : media::ViewMode::Adjust);
}

bool TGKitMultimediaPlay::ControlBar() const { return View()->ControlBarOn(); }

void TGKitMultimediaPlay::SetControlBar(bool on) { View()->SetControlBarOn(on); }

bool TGKitMultimediaPlay::AutoPlay() const { return View()->AutoPlay(); }

void TGKitMultimediaPlay::SetAutoPlay(bool on) { View()->SetAutoPlay(on); }

int TGKitMultimediaPlay::PlayCount() const { return View()->PlayCount(); }

void TGKitMultimediaPlay::SetPlayCount(int count) { View()->SetPlayCount(count); }

void TGKitMultimediaPlay::SetBorderStyle(int style) {
  // The number is kept as written: 2 reads back as 2 but turns the border off.
  borderStyle_ = style;
  View()->SetBorder(style == 1);
}

void PrepareFileNames(const std::vector<std::pair<TGKitMultimediaPlay*, QString>>& loads) {
  std::vector<media::AheadFile> files;
  files.reserve(loads.size());
  for (const auto& [panel, name] : loads) {
    // Null panels and empty names are skipped, so files can end up shorter than loads.
    if (!panel || name.isEmpty()) continue;
    files.push_back(media::AheadFile{media::ResolveMediaPath(name), panel->View()->Request().picture});
  }
  media::PrepareAhead(files);
}

void DropPreparedFileNames() { media::DropAhead(); }
