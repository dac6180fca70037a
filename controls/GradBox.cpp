/*
 * Property setters store a new value and ask for a repaint, and the drawing itself is left to
 * Paint. There the colour ramp is rebuilt from the current colours and style, filled in as 256
 * overlapping bands, and covered in turn by the outline, the caption and whatever OnPaint adds.
 * That order matters, because each layer paints over the one before. A caption change arrives as a
 * message instead of through a setter, and ends in the same repaint request.
 */
#include "controls/GradBox.h"

#include <cstdint>

#include "platform/win/SysColors.h"
#include "platform/win/TextDraw.h"

namespace {

// The ramp and the band positions are computed in long double: with GCC on
// x86-64 that is the 80-bit extended format (64-bit significand), which
// decides on which side of a whole number an accumulated value falls.
using Extended = long double;

// Trunc: cuts toward zero.
std::int64_t Trunc(Extended value) { return static_cast<std::int64_t>(value); }

// Both ends are inclusive; the distance from the first value is the index given to GetSysColor, so
// 0x80000005 asks for index 5.
constexpr std::uint32_t kFirstSystemColor = 0x80000000u;
constexpr std::uint32_t kLastSystemColor = 0x80000018u;

constexpr UINT kCaptionFormat = DT_WORDBREAK | DT_EXPANDTABS;  // 0x50

}  // namespace

TGradBox::TGradBox(TComponent* owner) : TGraphicControl(owner) {
  topColor_ = clGreen;
  lastColor_ = clLime;
  outLineColor_ = clBlack;
  gradStyle_ = gsTopBottom;
  backFont_ = clYellow;
  style3D_ = fsRaise3D;
  fontDepth_ = 1;
  captionLeft_ = 10;
  captionTop_ = 10;
  SetWidth(200);
  SetHeight(100);
}

void TGradBox::RequestRepaint() {
  ++repaintRequests_;
  Invalidate();
}

void TGradBox::SetCaptionLeft(int value) {
  if (value == captionLeft_) return;
  captionLeft_ = value;
  RequestRepaint();
}

void TGradBox::SetCaptionTop(int value) {
  if (value == captionTop_) return;
  captionTop_ = value;
  RequestRepaint();
}

void TGradBox::SetTopColor(TColor value) {
  if (value == topColor_) return;
  topColor_ = value;
  RequestRepaint();
}

void TGradBox::SetLastColor(TColor value) {
  if (value == lastColor_) return;
  lastColor_ = value;
  RequestRepaint();
}

// The colour is stored even while the outline is off, so it is there when SetDrawOutLine turns the
// outline on and repaints.
void TGradBox::SetOutLineColor(TColor value) {
  if (value == outLineColor_) return;
  outLineColor_ = value;
  if (drawOutLine_) RequestRepaint();
}

void TGradBox::SetDrawOutLine(bool value) {
  if (value == drawOutLine_) return;
  drawOutLine_ = value;
  RequestRepaint();
}

void TGradBox::SetGradStyle(TGradStyle value) {
  if (value == gradStyle_) return;
  gradStyle_ = value;
  RequestRepaint();
}

void TGradBox::SetFont3D(bool value) {
  if (value == font3D_) return;
  font3D_ = value;
  RequestRepaint();
}

void TGradBox::SetFontDepth(std::uint8_t value) {
  if (value == fontDepth_) return;
  fontDepth_ = value;
  if (font3D_) RequestRepaint();
}

void TGradBox::SetStyle3D(TFontStyle3D value) {
  if (value == style3D_) return;
  style3D_ = value;
  RequestRepaint();
}

void TGradBox::SetBackFont(TColor value) {
  if (value == backFont_) return;
  backFont_ = value;
  if (font3D_) RequestRepaint();
}

// Red sits in the lowest byte, so 0x0000FF00 gives red 0, green 255, blue 0.
void TGradBox::GetRGB(TColor color, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) const {
  std::uint32_t value = static_cast<std::uint32_t>(color);
  if (value >= kFirstSystemColor && value <= kLastSystemColor)
    value = GetSysColor(static_cast<int>(value - kFirstSystemColor));
  red = static_cast<std::uint8_t>(value & 0xFF);
  green = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  blue = static_cast<std::uint8_t>((value >> 16) & 0xFF);
}

void TGradBox::SetColarray(TColor topColor, TColor lastColor, TGradStyle style) {
  TColor start = 0;
  TColor end = 0;
  switch (style) {
    case gsTopBottom:
    case gsLeftRight:
      start = topColor;
      end = lastColor;
      break;
    case gsBottomTop:
    case gsRightLeft:
      start = lastColor;
      end = topColor;
      break;
    case gsNone:
      return;
  }
  std::uint8_t rs, gs, bs, re, ge, be;
  GetRGB(start, rs, gs, bs);
  GetRGB(end, re, ge, be);

  // Steps are start minus end and get subtracted, so one formula serves rising and falling
  // channels. Green from 128 to 255 has a step of about -0.498, and entries 1, 2 and 3 hold 128,
  // 128 and 129 after truncation.
  const Extended redStep = static_cast<Extended>(int{rs} - int{re}) / 255.0L;
  const Extended greenStep = static_cast<Extended>(int{gs} - int{ge}) / 255.0L;
  const Extended blueStep = static_cast<Extended>(int{bs} - int{be}) / 255.0L;
  Extended red = rs;
  Extended green = gs;
  Extended blue = bs;

  // The two ends are stored as passed in, so a system colour stays unresolved there, while the
  // entries between are built from resolved channels.
  colarray_[0] = start;
  colarray_[255] = end;
  // The running subtraction accumulates rounding; computing each entry as a product could truncate
  // to a different channel value.
  for (int i = 1; i <= 254; ++i) {
    red = red - redStep;
    green = green - greenStep;
    blue = blue - blueStep;
    colarray_[static_cast<std::size_t>(i)] =
        static_cast<TColor>((Trunc(red) & 0xFF) + (Trunc(green) & 0xFF) * 256 + (Trunc(blue) & 0xFF) * 65536);
  }
}

void TGradBox::Paint() {
  TCanvas& canvas = Canvas();
  SetColarray(topColor_, lastColor_, gradStyle_);

  switch (gradStyle_) {
    case gsTopBottom:
    case gsBottomTop: {
      const Extended step = static_cast<Extended>(Height()) / 255.0L;
      // A band is thicker than the step between tops, so neighbours overlap and leave no gap. At
      // height 100 the step is about 0.392 and the band 1 pixel; at height 300 they are about
      // 1.176 and 2.
      const int band = static_cast<int>(Trunc(step + 1.0L));
      TRect r{0, 0, Width(), 0};
      for (int j = 0; j <= 255; ++j) {
        r.bottom = r.top + band;
        canvas.Brush.SetColor(colarray_[static_cast<std::size_t>(j)]);
        canvas.FillRect(r);
        // Set after the fill, this places the next band: bands 0 and 1 both start at 0, and at
        // height 100 band 255 starts at 99 and ends at 100.
        r.top = static_cast<int>(Trunc(j * step));
      }
      break;
    }
    case gsLeftRight:
    case gsRightLeft: {
      const Extended step = static_cast<Extended>(Width()) / 255.0L;
      const int band = static_cast<int>(Trunc(step + 1.0L));
      TRect r{0, 0, 0, Height()};
      for (int i = 0; i <= 255; ++i) {
        r.right = r.left + band;
        canvas.Brush.SetColor(colarray_[static_cast<std::size_t>(i)]);
        canvas.FillRect(r);
        r.left = static_cast<int>(Trunc(i * step));
      }
      break;
    }
    case gsNone:
      // Not opaque: the parent's surface shows through.
      break;
  }

  const bool designing = ComponentState().Contains(csDesigning);
  // With a clear brush Rectangle draws only its frame; the last band's brush would fill over the
  // gradient.
  canvas.Brush.Style = bsClear;
  canvas.Pen.Color = outLineColor_;
  canvas.Pen.Style = designing ? psDash : psSolid;
  if (designing || drawOutLine_) canvas.Rectangle(0, 0, Width(), Height());

  // Only the left and top move with the caption position, so words wrap at the box's own right
  // edge.
  DrawCaptionText(TRect{captionLeft_, captionTop_, Width(), Height()});

  if (OnPaint) OnPaint(this);
}

void TGradBox::DrawCaptionText(const TRect& rect) {
  TCanvas& canvas = Canvas();
  TRect r = rect;
  const int d = fontDepth_;
  canvas.Brush.Style = bsClear;
  canvas.Font.Assign(Font());

  const std::string& text = Caption();
  // The rectangle is captured by reference, so each OffsetRect decides where the next call draws.
  const auto output = [&] {
    DrawTextA(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &r, kCaptionFormat);
  };
  const auto fontBack = [&] { canvas.Font.Assign(Font()); };

  // A disabled caption ignores the 3-D settings: white one pixel down and right, then gray over
  // it.
  if (!Enabled()) {
    OffsetRect(&r, 1, 1);
    canvas.Font.SetColor(clWhite);
    output();
    OffsetRect(&r, -1, -1);
    canvas.Font.SetColor(clGray);
    output();
    return;
  }
  if (!font3D_) {
    output();
    return;
  }
  canvas.Font.SetColor(backFont_);
  switch (style3D_) {
    case fsLowShadow:
      OffsetRect(&r, d, d);
      output();
      OffsetRect(&r, -d, -d);
      break;
    case fsRaiseShadow:
      OffsetRect(&r, -d, -d);
      output();
      OffsetRect(&r, d, d);
      break;
    // Depth 3 draws copies at offsets 1, 2 and 3, then moves back by 3 so the front text lands at
    // the original place. Depth 0 draws no copies.
    case fsLow3D:
      for (int k = 0; k < d; ++k) {
        OffsetRect(&r, 1, 1);
        output();
      }
      OffsetRect(&r, -d, -d);
      break;
    case fsRaise3D:
      for (int k = 0; k < d; ++k) {
        OffsetRect(&r, -1, -1);
        output();
      }
      OffsetRect(&r, d, d);
      break;
  }
  // Brings back the control's own font colour before the front text, which must come last to cover
  // the copies.
  fontBack();
  output();
}

void TGradBox::CMTextChanged(TMessage& message) {
  // The qualified call reaches the base handler directly; a plain Dispatch would come back here
  // without end.
  TGraphicControl::Dispatch(message);
  RequestRepaint();
}

void TGradBox::Dispatch(TMessage& message) {
  if (message.Msg == CM_TEXTCHANGED) {
    CMTextChanged(message);
    return;
  }
  TGraphicControl::Dispatch(message);
}
