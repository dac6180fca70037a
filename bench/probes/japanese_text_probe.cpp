// The start-up benchmark's second yardstick: a bare Qt program that shows one
// window painting one line of Japanese text in the IPA font, so that it
// pays for the font set-up that any window showing text pays for.
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>

#include "bench/probes/FirstPaint.h"

namespace {

class TextWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(20, 40, QStringLiteral("フォルダの画像を一覧で表示します"));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TextWindow window;
  window.resize(441, 395);
  FirstPaintReporter reporter;
  window.installEventFilter(&reporter);
  window.show();
  return app.exec();
}
