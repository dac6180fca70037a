// The look that the program's windows share: the window font, the styled
// buttons' colours and fonts, and the hint style.
#pragma once

#include <string>

class TComponent;
class TWinControl;
class TPanel;
class TFont;
class TShineSpeedButton;
class TAppHint;

// "ＭＳ Ｐゴシック", 12 pixels, Shift-JIS character set.
void ApplyProgramFont(TFont& font);
// Hand cursor, hint shown, ClickDownHook, the gradient faces, the white
// 12-pixel font, the bold active font and the caption's highlight and shadow.
void ApplyShineLook(TShineSpeedButton& button);
// A black panel without bevel or caption: the holders of the program's forms.
TPanel* BlackPanel(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width,
                   int height);
// Rounded black-and-blue hints in white 11-pixel type with a grey shadow.
void ApplyProgramHintStyle(TAppHint& hint);
