/*
 * Draws a panel as nested rings around a centred caption and keeps its aligned children inside
 * those rings. The setters store a changed value and go through FrameChanged, which lays the
 * children out again and repaints. AlignRect adds up the widths that Paint draws, so the two must
 * change together.
 */
#include "platform/vcl/Panel.h"

#include <QPainter>
#include <algorithm>

#include "platform/vcl/Frame3D.h"
#include "platform/vcl/Graphics.h"

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  if (bevelOuter_ == bevel) return;
  bevelOuter_ = bevel;
  FrameChanged();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
  if (bevelInner_ == bevel) return;
  bevelInner_ = bevel;
  FrameChanged();
}

void TPanel::SetBevelWidth(int width) {
  width = std::max(1, width);
  if (bevelWidth_ == width) return;
  bevelWidth_ = width;
  FrameChanged();
}

void TPanel::SetBorderWidth(int width) {
  width = std::max(0, width);
  if (borderWidth_ == width) return;
  borderWidth_ = width;
  FrameChanged();
}

void TPanel::FrameChanged() {
  Realign();
  Invalidate();
}

// With both bevels on, a bevel width of 2 and a border of 3, the inset is 3 + 2 + 2 = 7: a client
// area from 0, 0 to 100, 40 leaves 7, 7 to 93, 33.
TRect TPanel::AlignRect() const {
  TRect r = ClientRect();
  int inset = borderWidth_;
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  r.left += inset;
  r.top += inset;
  // In a panel smaller than its frame the far edges stop at the near ones, giving an empty
  // rectangle and not an inverted one.
  r.right = std::max(r.left, r.right - inset);
  r.bottom = std::max(r.top, r.bottom - inset);
  return r;
}

void TPanel::DrawBevel(TRect& rect, TPanelBevel bevel) {
  QPainter& painter = *Canvas().Painter();
  switch (bevel) {
    case bvNone: return;
    case bvLowered: vcl::Frame3D(painter, rect, clBtnShadow, clBtnHighlight, bevelWidth_); return;
    case bvRaised: vcl::Frame3D(painter, rect, clBtnHighlight, clBtnShadow, bevelWidth_); return;
    case bvSpace: vcl::Frame3D(painter, rect, Color(), Color(), bevelWidth_); return;
  }
}

void TPanel::Paint() {
  TCanvas& canvas = Canvas();
  TRect r = ClientRect();
  canvas.Brush.SetColor(Color());
  canvas.FillRect(r);
  DrawBevel(r, bevelOuter_);
  vcl::Frame3D(*canvas.Painter(), r, Color(), Color(), borderWidth_);
  DrawBevel(r, bevelInner_);
  if (Caption().empty()) return;
  QPainter& painter = *canvas.Painter();
  painter.setFont(Font().ToQFont());
  painter.setPen(ToQColor(Font().Color()));
  const QRect inside(r.left, r.top, r.right - r.left, r.bottom - r.top);
  painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(Caption()));
}
