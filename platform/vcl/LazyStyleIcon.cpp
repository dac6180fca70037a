#include "platform/vcl/LazyStyleIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace vcl {
namespace {

class StyleIconEngine : public QIconEngine {
 public:
  StyleIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
      : style_(const_cast<QStyle*>(style)), which_(which), widget_(const_cast<QWidget*>(widget)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  // The style's small icons are 16 pixels square: layouts need not load them.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size.boundedTo(QSize(16, 16)); }
  QIconEngine* clone() const override { return new StyleIconEngine(style_, which_, widget_); }

 private:
  const QIcon& Icon() {
    if (icon_.isNull()) {
      const QStyle* style = style_ ? style_.data() : QApplication::style();
      icon_ = style->standardIcon(which_, nullptr, widget_);
    }
    return icon_;
  }
  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QPointer<QWidget> widget_;
  QIcon icon_;
};

// The style's icons as the style gives them, but for the bars' extension
// buttons, which are seen only when a bar is too narrow for its items.
class LazyBarIconStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    const bool extension = which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
    if (extension && !option) return LazyStyleIcon(baseStyle(), which, widget);
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

QIcon LazyStyleIcon(QStyle::StandardPixmap which) { return LazyStyleIcon(nullptr, which, nullptr); }

QIcon LazyStyleIcon(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget) {
  return QIcon(new StyleIconEngine(style, which, widget));
}

void UseLazyBarIcons() {
  if (!dynamic_cast<LazyBarIconStyle*>(QApplication::style())) QApplication::setStyle(new LazyBarIconStyle);
}

}  // namespace vcl
