#include "platform/vcl/FormPictures.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <future>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/base/Exception.h"

// The form pictures are compiled into the core library; a static library
// registers them only when asked (from outside any namespace).
static void RegisterFormResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(forms);
    return true;
  }();
  (void)registered;
}

namespace vcl {

namespace {

const QString kCompiledIn = QStringLiteral(":/forms");

QImage ReadPicture(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (!QFile::exists(name)) throw Exception("Picture not found: " + path);
  // The form pictures are PNG files, which Qt reads itself: naming the format
  // spares it from loading every image plugin to guess one.
  QImageReader reader(name, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull())
    throw Exception("Cannot read the picture " + path + ": " + reader.errorString().toStdString());
  return image;
}

// The compiled-in pictures by path, each read once; a picture never changes.
struct ReadAhead {
  std::mutex mutex;
  std::map<std::string, std::shared_future<QImage>> pictures;
};

ReadAhead& Pictures() {
  static ReadAhead pictures;
  return pictures;
}

}  // namespace

FormPicturesReadAhead::FormPicturesReadAhead() {
  RegisterFormResources();
  ReadAhead& ahead = Pictures();
  std::lock_guard<std::mutex> lock(ahead.mutex);
  if (!ahead.pictures.empty()) return;
  for (const QString& file : QDir(kCompiledIn).entryList({QStringLiteral("*.png")}, QDir::Files)) {
    const std::string path = (kCompiledIn + '/' + file).toStdString();
    try {
      ahead.pictures[path] = std::async(std::launch::async, ReadPicture, path).share();
    } catch (const std::system_error&) {
      // No thread to be had: the picture is read when asked for.
    }
  }
}

FormPicturesReadAhead::~FormPicturesReadAhead() {
  ReadAhead& ahead = Pictures();
  std::lock_guard<std::mutex> lock(ahead.mutex);
  for (const auto& [path, picture] : ahead.pictures) picture.wait();
}

QImage FormPicture(const std::string& path) {
  RegisterFormResources();
  std::shared_future<QImage> picture;
  {
    ReadAhead& ahead = Pictures();
    std::lock_guard<std::mutex> lock(ahead.mutex);
    const auto found = ahead.pictures.find(path);
    if (found != ahead.pictures.end()) picture = found->second;
  }
  return picture.valid() ? picture.get() : ReadPicture(path);
}

}  // namespace vcl
