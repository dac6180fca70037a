// Shared by the media pack's suites: the image fixtures
// (tests/fixtures/make_image_fixtures.sh) and pixel checks.
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace media_test {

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

}  // namespace media_test
