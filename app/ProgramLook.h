// The look that the program's windows share: the window font, the styled
// buttons' colours and fonts, and the hint style.
#pragma once

class TFont;
class TShineSpeedButton;
class TAppHint;

// "ＭＳ Ｐゴシック", 12 pixels, Shift-JIS character set.
void ApplyProgramFont(TFont& font);
// Hand cursor, hint shown, ClickDownHook, the gradient faces, the white
// 12-pixel font, the bold active font and the caption's highlight and shadow.
void ApplyShineLook(TShineSpeedButton& button);
// Rounded black-and-blue hints in white 11-pixel type with a grey shadow.
void ApplyProgramHintStyle(TAppHint& hint);
