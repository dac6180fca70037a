// The class library's label: a caption drawn on its parent's surface.
// With AutoSize (the default) the label takes the size of its text (with
// WordWrap only its height follows); a label of fixed size cuts what does
// not fit at its edges, without an ellipsis.
#pragma once

#include "platform/vcl/CaptionText.h"
#include "platform/vcl/Control.h"

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout layout);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  // Whether '&' marks an accelerator (underlined) rather than showing itself.
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool show);
  // An opaque label is filled with its parent's colour until a colour of
  // its own is set.
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);
  void SetColor(TColor color) override;

 protected:
  void Loaded() override;
  void Paint() override;
  void TextChanged() override;
  void FontChanged() override;
  void BoundsChanged(int oldWidth, int oldHeight) override;

  // The size that AutoSize gives the label.
  virtual QSize TextExtent() const;
  // Fills the background unless the label is transparent.
  void PaintBackground(QPainter& p) const;
  // Draws the caption in the colour given inside the box.
  void PaintText(QPainter& p, const QRect& box, const QColor& color) const;
  vcl::CaptionFormat Format() const;
  void AdjustBounds();

 private:
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool transparent_ = false;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool showAccelChar_ = true;
  bool parentColor_ = true;
  bool adjusting_ = false;
};
