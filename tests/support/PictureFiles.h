// Picture files written by the tests: flat pictures in any format Qt
// writes, saved under a path given as the file system's bytes.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <fstream>
#include <string>

namespace fixtures {

// Writes `bytes` to the file whose path is the byte string `path`; false when it fails.
inline bool WriteBytes(const std::string& path, const QByteArray& bytes) {
  std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.constData(), bytes.size());
  return out.good();
}

inline QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

inline QByteArray FlatPicture(QSize size, const QColor& colour, const char* format = "PNG") {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return Encoded(image, format);
}

}  // namespace fixtures
