// Helpers shared by the media pack's suites: the application object, the
// image fixtures (tests/fixtures/make_image_fixtures.sh) and pixel checks.
#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace media_test {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "media_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return new QApplication(argc, argv);
  }();
  return *app;
}

inline const std::filesystem::path& MediaDir() {
  static const std::filesystem::path dir = std::filesystem::path(ORVANTA_SOURCE_DIR) / "tests/fixtures/media";
  return dir;
}

inline QString Fixture(const std::string& name) { return QString::fromStdString((MediaDir() / name).string()); }

// The folder the suites save their screenshots in.
inline QString OutputFile(const std::string& name) {
  QDir().mkpath(QStringLiteral(ORVANTA_TEST_OUTPUT_DIR));
  return QStringLiteral(ORVANTA_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name);
}

inline bool Near(QRgb pixel, const QColor& expected, int tolerance) {
  return std::abs(qRed(pixel) - expected.red()) <= tolerance && std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
         std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

inline std::string Describe(QRgb pixel) {
  return "(" + std::to_string(qRed(pixel)) + ", " + std::to_string(qGreen(pixel)) + ", " +
         std::to_string(qBlue(pixel)) + ")";
}

// Runs the event loop for a while.
inline void Pump(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

template <class Predicate>
bool PumpUntil(Predicate holds, double seconds = 10.0) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace media_test
