#include "platform/vcl/LazyStyleIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace vcl {
namespace {

class StyleIconEngine : public QIconEngine {
 public:
  explicit StyleIconEngine(QStyle::StandardPixmap which) : which_(which) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  // The style's small icons are 16 pixels square: layouts need not load them.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size.boundedTo(QSize(16, 16)); }
  QIconEngine* clone() const override { return new StyleIconEngine(which_); }

 private:
  const QIcon& Icon() {
    if (icon_.isNull()) icon_ = QApplication::style()->standardIcon(which_);
    return icon_;
  }
  QStyle::StandardPixmap which_;
  QIcon icon_;
};

}  // namespace

QIcon LazyStyleIcon(QStyle::StandardPixmap which) { return QIcon(new StyleIconEngine(which)); }

}  // namespace vcl
