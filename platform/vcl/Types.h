// Basic value types of the class library: colours, sets, enumerations.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/win/WinTypes.h"

// 0x00BBGGRR, red in the low byte; 0x80000000 + index names a system colour.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
// Half intensity red: 0x80 sits in the low byte, where an RGB value written the web way would have
// blue.
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// Lies above the 24 bits of a plain colour and has the top bit clear, so it equals neither an RGB
// value nor a system colour.
constexpr TColor clNone = 0x1FFFFFFF;

// The literal does not fit a signed 32-bit integer, hence the unsigned suffix and the cast. The
// result is negative, and so is every system colour built from it, while the plain colours above
// are not.
constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
// The low bits are the Win32 COLOR_ indexes, so each number must stay with its name. clBtnFace,
// for example, is 0x80000000 | 15 = 0x8000000F.
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

// A small bit set over an enumeration, as the class library's sets are.
template <class E>
class Set {
 public:
  constexpr Set() = default;
  // Duplicates in the list are harmless, since setting a bit twice changes nothing. {ssShift,
  // ssLeft} gives 1 | 8 = 9.
  constexpr Set(std::initializer_list<E> items) {
    for (E e : items) bits_ |= Bit(e);
  }
  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr Set& operator<<(E e) { bits_ |= Bit(e); return *this; }
  // Removing an element that is not in the set leaves it as it was.
  constexpr Set& operator>>(E e) { bits_ &= ~Bit(e); return *this; }
  constexpr Set operator+(Set o) const { Set s; s.bits_ = bits_ | o.bits_; return s; }
  // Difference: the elements of this set that are not in `o`; extra elements of `o` have no
  // effect. {akLeft, akTop} minus {akTop, akRight} is 3 & ~6 = 1, just akLeft.
  constexpr Set operator-(Set o) const { Set s; s.bits_ = bits_ & ~o.bits_; return s; }
  constexpr bool operator==(const Set& o) const { return bits_ == o.bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr std::uint64_t Bits() const { return bits_; }

 private:
  // The one is widened to 64 bits before the shift, so enumerators 0 to 63 work; a larger or
  // negative value would make the shift undefined.
  static constexpr std::uint64_t Bit(E e) { return std::uint64_t{1} << static_cast<unsigned>(e); }
  std::uint64_t bits_ = 0;
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;

// The order fixes the bits of TAnchors: akLeft 1, akTop 2, akRight 4, akBottom 8.
enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
using enum TAnchorKind;
using TAnchors = Set<TAnchorKind>;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

// Modifier keys and held buttons share one set, so a handler can test both at once. The values
// differ from TMouseButton's: mbLeft is 0 but ssLeft is 3, so one cannot be cast to the other.
enum class TShiftKind { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using enum TShiftKind;
using TShiftState = Set<TShiftKind>;

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using enum TFontStyle;
using TFontStyles = Set<TFontStyle>;

enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
using enum TBrushStyle;

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
using enum TPenStyle;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

enum class TTextLayout { tlTop, tlCenter, tlBottom };
using enum TTextLayout;

enum class TCursor {
  crDefault, crArrow, crHandPoint, crUpArrow, crSizeAll, crSizeNS, crSizeWE, crHSplit, crVSplit, crIBeam, crCross
};
using enum TCursor;

// The event types below pass the sender only by pointer, so a forward declaration is enough here.
class TObject;
class TComponent;

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
