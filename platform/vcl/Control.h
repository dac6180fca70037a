// Controls of the class library. Every control is backed by a Qt widget;
// geometry is absolute, with the class library's Align and Anchors rules
// applied by the parent, never Qt layouts.
//
// A windowed control (TWinControl) owns a real child widget. A windowless
// control (TGraphicControl) still has a widget to paint on, stacked below
// its windowed siblings; it takes part in its parent's surface: where the
// form answers the hit test with HTCAPTION, a press on it moves the window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Font.h"
#include "platform/win/Messages.h"

class QWidget;
class QEvent;
class TWinControl;
class TCustomForm;
namespace vcl { class ControlEventBridge; }

class TControl : public TComponent {
 public:
  // The control takes ownership of its widget.
  TControl(TComponent* owner, QWidget* widget);
  ~TControl() override;

  QWidget* Widget() const { return widget_; }
  virtual bool IsWindowed() const { return false; }

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form the control lies on (itself for a form); null while unparented.
  TCustomForm* ParentForm() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  TRect BoundsRect() const { return TRect{left_, top_, left_ + width_, top_ + height_}; }
  TRect ClientRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors);
  // Smallest width the parent's alignment and a splitter leave the control.
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int w) { minWidth_ = w; }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible itself and on a visible parent chain up to a shown window.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::string& Text() const { return caption_; }
  void SetText(const std::string& text) { SetCaption(text); }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show) { showHint_ = show; parentShowHint_ = false; }
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool parent) { parentShowHint_ = parent; }
  // Whether a hint shows for the control, taking ParentShowHint into account.
  bool EffectiveShowHint() const;
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  TColor Color() const { return color_; }
  virtual void SetColor(TColor color);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);

  void Invalidate();
  void Repaint();
  void BringToFront();

  // Messages sent to the control. The default handles CM_TEXTCHANGED by
  // doing nothing and leaves everything else unanswered.
  virtual void Dispatch(TMessage& message);
  LRESULT Perform(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0);

  // Coordinates.
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  std::function<void(TObject* sender, TShiftState shift, int x, int y)> OnMouseMove;

  // The layer's entry points from the widget (public for the event bridge).
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void Click();
  virtual void DblClick();
  virtual void MouseEnter();
  virtual void MouseLeave();
  // Paints a control whose widget draws through the layer; false leaves
  // the painting to the widget itself.
  virtual bool PaintWidget(QPainter& painter);
  // Whether Qt's own handling of input on the widget should run too
  // (combo boxes, sliders, tree views); controls drawn by the layer say no.
  virtual bool PassInputToWidget() const { return false; }

 protected:
  // After the bounds changed (the size or the place).
  virtual void BoundsChanged(int oldWidth, int oldHeight);
  // After the size changed: fires OnResize.
  virtual void Resize();
  virtual void FontChanged();
  virtual void TextChanged();
  // Records where the control stands relative to its parent's edges.
  void UpdateAnchorRules();
  // A window's bounds as the window system changed them (no geometry is applied).
  void UpdateBoundsFromWindow(int left, int top, int width, int height);
  void StoreVisible(bool visible) { visible_ = visible; }
  void ApplyWidgetGeometry();

 private:
  friend class TWinControl;
  void ApplyAnchors(int parentWidth, int parentHeight);
  void CopyParentFont();
  void SetBoundsFromParent(int left, int top, int width, int height);

  QPointer<QWidget> widget_;
  std::unique_ptr<vcl::ControlEventBridge> bridge_;
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_{akLeft, akTop};
  int minWidth_ = 0;
  // The anchor rules: distances to the parent's right and bottom edges and
  // the relative centre, taken whenever the bounds are set explicitly.
  int rightGap_ = 0, bottomGap_ = 0;
  double centreX_ = 0.5, centreY_ = 0.5;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TCursor cursor_ = crDefault;
  TColor color_ = clBtnFace;
  TFont font_;
  bool parentFont_ = true;
  bool copyingParentFont_ = false;
};

class TWinControl : public TControl {
 public:
  TWinControl(TComponent* owner, QWidget* widget);
  ~TWinControl() override;
  bool IsWindowed() const override { return true; }

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
  // Lays out the aligned children again.
  void Realign();
  // The area the aligned children share (the client area less the borders).
  virtual TRect AlignRect() const { return ClientRect(); }
  HWND Handle() const { return Widget(); }

 protected:
  void BoundsChanged(int oldWidth, int oldHeight) override;
  void FontChanged() override;

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  std::vector<TControl*> controls_;
  bool aligning_ = false;
};

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);
  TCanvas& Canvas() { return canvas_; }
  bool PaintWidget(QPainter& painter) override;

 protected:
  virtual void Paint() {}

 private:
  TCanvas canvas_;
};

// A windowed control painted by the layer: panels and the like.
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner);
  TCanvas& Canvas() { return canvas_; }
  bool PaintWidget(QPainter& painter) override;

 protected:
  virtual void Paint();

 private:
  TCanvas canvas_;
};
