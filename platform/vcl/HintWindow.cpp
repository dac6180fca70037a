/*
 * Shows hint text in a top-level Qt widget that THintWindow creates in its constructor and deletes
 * in its destructor. ActivateHint stores the text, sizes and places the window and shows it; Qt's
 * paint event then comes back through the widget into Paint, which draws from the stored text and
 * look. Measuring and drawing use the same padding, font and caption format, so the box fits its
 * text. The widget is held through a QPointer, which turns null if Qt destroys the widget first.
 */
#include "platform/vcl/HintWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <QScreen>
#include <QWidget>

#include "platform/vcl/CaptionText.h"
#include "platform/vcl/Graphics.h"

namespace vcl {

class HintWidget : public QWidget {
 public:
  explicit HintWidget(const THintWindow* owner)
      : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), owner_(owner) {
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Lets pixels that Paint clears show the desktop, which a BGColor of clNone relies on.
    setAttribute(Qt::WA_TranslucentBackground, true);
    setObjectName(QStringLiteral("HintWindow"));
  }

 protected:
  void paintEvent(QPaintEvent*) override { owner_->Paint(*this); }

 private:
  const THintWindow* owner_;
};

}  // namespace vcl

namespace {

struct Padding {
  int x, y;
};

Padding PaddingOf(THintStyle style) { return style == hsRoundRect ? Padding{6, 3} : Padding{3, 2}; }

constexpr qreal kCornerRadius = 5.0;

vcl::CaptionFormat HintFormat() {
  vcl::CaptionFormat format;
  format.showAccelerator = false;
  return format;
}

void DrawBox(QPainter& p, const QRect& box, THintStyle style, const QColor& fill, const QColor& outline) {
  if (style == hsRoundRect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(outline, 1.0));
    p.setBrush(fill);
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the outline within the
    // box: for a width of 20 the path runs from 0.5 to 19.5 and the stroke covers 0 to 20.
    p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    p.restore();
    return;
  }
  p.fillRect(box, fill);
  p.setPen(outline);
  p.setBrush(Qt::NoBrush);
  // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and height,
  // hence the reduction.
  p.drawRect(box.adjusted(0, 0, -1, -1));
}

}  // namespace

TFont THintLook::DefaultFont() {
  TFont font;
  font.SetColor(clInfoText);
  return font;
}

THintWindow::THintWindow() : widget_(new vcl::HintWidget(this)) {}

THintWindow::~THintWindow() { delete widget_.data(); }

QWidget* THintWindow::Widget() const { return widget_.data(); }

void THintWindow::SetLook(const THintLook& look) {
  look_ = look;
  look_.Font.OnChange = nullptr;
  if (widget_) widget_->update();
}

QSize THintWindow::BoxSize(const std::string& text) const {
  const Padding pad = PaddingOf(look_.Style);
  const QSize extent = vcl::CaptionExtent(text, look_.Font.ToQFont(), HintFormat());
  return extent + QSize(2 * pad.x, 2 * pad.y);
}

QSize THintWindow::HintSize(const std::string& text) const {
  // A 40x12 text in hsRoundRect has a 52x18 box, and with the shadow a 55x21 window.
  const int shadow = look_.ShadowVisible ? kShadowOffset : 0;
  return BoxSize(text) + QSize(shadow, shadow);
}

void THintWindow::ActivateHint(QPoint topLeft, const std::string& text) {
  if (!widget_) return;
  text_ = text;
  const QSize size = HintSize(text);
  // Keep the window on the screen it opens on.
  if (QScreen* screen = QGuiApplication::screenAt(topLeft)) {
    const QRect area = screen->availableGeometry();
    // QRect::right() is the last pixel inside, hence the + 1: on a screen 1920 wide starting at 0,
    // a hint 100 wide asked for at 1900 moves to 1820. The left limit is applied last, so a hint
    // wider than the screen keeps its start visible.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height())));
  }
  widget_->setGeometry(QRect(topLeft, size));
  widget_->show();
  widget_->raise();
  widget_->update();
}

void THintWindow::ReleaseHint() {
  if (widget_) widget_->hide();
}

bool THintWindow::Showing() const { return widget_ && widget_->isVisible(); }

void THintWindow::Paint(QWidget& widget) const {
  QPainter p(&widget);
  const QRect all = widget.rect();
  if (look_.BGColor == clNone) {
    // Source mode overwrites the old pixels with transparent ones; blending a transparent colour
    // over them would change nothing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(all, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  } else {
    p.fillRect(all, ToQColor(look_.BGColor));
  }
  const QRect box(QPoint(0, 0), BoxSize(text_));
  // The shadow goes first so that the box covers all but its offset edges.
  if (look_.ShadowVisible) {
    const QColor shadow = ToQColor(look_.ShadowColor);
    DrawBox(p, box.translated(kShadowOffset, kShadowOffset), look_.Style, shadow, shadow);
  }
  DrawBox(p, box, look_.Style, ToQColor(look_.BrushColor), ToQColor(look_.PenColor));
  const Padding pad = PaddingOf(look_.Style);
  vcl::DrawCaption(p, box.adjusted(pad.x, pad.y, -pad.x, -pad.y), text_, look_.Font.ToQFont(),
                   ToQColor(look_.Font.Color()), HintFormat());
}
