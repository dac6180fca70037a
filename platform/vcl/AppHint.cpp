/*
 * Keeps the living hint styles in order of creation, so that Current can return the newest and
 * fall back to the one before when it goes. Timings are pushed to the application object, while
 * the look is gathered on request by Look.
 */
#include "platform/vcl/AppHint.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/Application.h"

namespace {

// The living styles, oldest first.
std::vector<const TAppHint*>& Styles() {
  static std::vector<const TAppHint*> styles;
  return styles;
}

}  // namespace

TAppHint::TAppHint(TComponent* owner) : TComponent(owner) {
  Brush.SetColor(clInfoBk);
  Pen.Color = clBlack;
  Font.SetColor(clInfoText);
  Styles().push_back(this);
  ApplyTimings();
}

TAppHint::~TAppHint() {
  auto& styles = Styles();
  styles.erase(std::remove(styles.begin(), styles.end(), this), styles.end());
}

const TAppHint* TAppHint::Current() { return Styles().empty() ? nullptr : Styles().back(); }

void TAppHint::SetHintPause(int ms) {
  hintPause_ = ms;
  ApplyTimings();
}

void TAppHint::SetHintHidePause(int ms) {
  hintHidePause_ = ms;
  ApplyTimings();
}

void TAppHint::SetHintShortPause(int ms) {
  hintShortPause_ = ms;
  ApplyTimings();
}

// Sends all three values whichever one changed, so the style that calls this last sets all the
// timings. Without an application object they stay in the fields.
void TAppHint::ApplyTimings() const {
  if (!Application) return;
  Application->HintPause = hintPause_;
  Application->HintHidePause = hintHidePause_;
  Application->HintShortPause = hintShortPause_;
}

THintLook TAppHint::Look() const {
  THintLook look;
  look.Style = hintStyle_;
  look.BGColor = bgColor_;
  look.BrushColor = Brush.Color;
  look.PenColor = Pen.Color;
  look.Font.Assign(Font);
  look.ShadowVisible = shadowVisible_;
  look.ShadowColor = shadowColor_;
  return look;
}
