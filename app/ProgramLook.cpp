/*
 * Gives the program's windows one common look through free functions that set properties on
 * objects the caller already holds; BlackPanel alone creates something. The button and hint
 * routines both start from ApplyProgramFont and then override parts of it, so a change to that
 * font reaches both.
 */
#include "app/ProgramLook.h"

#include "platform/vcl/AppHint.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/FormDescription.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShineSpeedButton.h"

void ApplyProgramFont(TFont& font) {
  font.SetName("ＭＳ Ｐゴシック");
  font.SetSize(12);
  font.SetCharset(SHIFTJIS_CHARSET);
}

void ApplyShineLook(TShineSpeedButton& b) {
  b.SetClickDownHook(true);
  b.SetCursor(crHandPoint);
  b.SetShowHint(true);
  // The button's own ShowHint counts, whatever its parent is set to.
  b.SetParentShowHint(false);
  TShineColors normal;
  normal.Color = clSilver;
  normal.GradColor = 4718592;
  normal.Gradation = true;
  normal.GradVertical = false;
  normal.Highlight = 14737632;
  normal.Shadow = clGray;
  b.SetColors(normal);
  TShineColors pressed;
  pressed.Color = 15987699;
  pressed.GradColor = 5570560;
  pressed.GradVertical = true;
  pressed.Gradation = true;
  pressed.Highlight = clSilver;
  pressed.Shadow = clGray;
  b.SetPressedColors(pressed);
  ApplyProgramFont(b.Font());
  b.Font().SetColor(clWhite);
  // The active font is a copy of the finished normal font, so bold has to follow Assign; set
  // earlier, it would be overwritten.
  b.ActiveFont().Assign(b.Font());
  b.ActiveFont().SetStyle({fsBold});
  b.SetFontHighlight(8388672);
  b.SetFontShadow(clBlack);
}

void ApplyProgramHintStyle(TAppHint& hint) {
  hint.SetHintStyle(hsRoundRect);
  hint.SetHintPause(500);
  hint.SetHintHidePause(2500);
  hint.SetHintShortPause(0);
  hint.SetBGColor(clBlack);
  hint.Brush.SetColor(2097152);
  hint.Pen.Color = clNavy;
  ApplyProgramFont(hint.Font);
  // Must come after ApplyProgramFont, which sets the size to 12.
  hint.Font.SetSize(11);
  hint.Font.SetColor(clWhite);
  hint.SetShadowVisible(true);
  hint.SetShadowColor(5197647);
}

TPanel* BlackPanel(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width,
                   int height) {
  // The panel belongs to `owner`, which frees it, and is displayed inside `parent`; callers keep
  // the pointer without deleting it.
  auto* p = vcl::Create<TPanel>(owner, parent, name, left, top, width, height);
  p->SetColor(clBlack);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  return p;
}
