#include "platform/media/MultimediaPlay.h"

#include "platform/media/PanelView.h"
#include "platform/vcl/Graphics.h"

TGKitMultimediaPlay::TGKitMultimediaPlay(TComponent* owner) : TWinControl(owner, new media::PanelView()) {
  View()->SetBackColor(ToQColor(backColor_));
}

TGKitMultimediaPlay::~TGKitMultimediaPlay() = default;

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
  View()->SetMode(style == cwmViewNormal ? media::ViewMode::Normal : media::ViewMode::Adjust);
}

bool TGKitMultimediaPlay::ControlBar() const { return View()->ControlBarOn(); }

void TGKitMultimediaPlay::SetControlBar(bool on) { View()->SetControlBarOn(on); }

bool TGKitMultimediaPlay::AutoPlay() const { return View()->AutoPlay(); }

void TGKitMultimediaPlay::SetAutoPlay(bool on) { View()->SetAutoPlay(on); }

int TGKitMultimediaPlay::PlayCount() const { return View()->PlayCount(); }

void TGKitMultimediaPlay::SetPlayCount(int count) { View()->SetPlayCount(count); }

void TGKitMultimediaPlay::SetBorderStyle(int style) {
  borderStyle_ = style;
  View()->SetBorder(style == 1);
}
