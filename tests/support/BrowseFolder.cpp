/*
 * Finds folders in a tree view and puts media files on disk for tests that browse them. The lookup
 * walks the path one component at a time, starting at the node named "/". The writers share no
 * state and replace whatever file already has the target name; the numbered pictures go through
 * the single-picture writer, which picks the encoding.
 */
#include "tests/support/BrowseFolder.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/vcl/FolderView.h"

namespace testing_support {

TTreeNode* NodeFor(TFolderView* tree, const std::string& folder) {
  TTreeNode* node = tree->TopNode()->FindChild("/");
  if (!node) return nullptr;
  std::string rest = folder;
  size_t start = rest.find_first_not_of('/');
  // Repeated and trailing slashes are skipped: "/a//b/" looks up "a", then "b", and "/" alone
  // returns the root node.
  while (node && start != std::string::npos && start < rest.size()) {
    const size_t end = rest.find('/', start);
    const std::string name = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    node->Expand();
    node = node->FindChild(name);
    if (end == std::string::npos) break;
    start = rest.find_first_not_of('/', end);
  }
  return node;
}

void WritePicture(const std::string& path, unsigned rgb, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor::fromRgb(rgb));
  const std::string ext = std::filesystem::path(path).extension().string();
  // The match is case-sensitive, and every other extension, or none, gives BMP.
  const char* format = ext == ".png" ? "PNG" : (ext == ".jpg" || ext == ".jpeg" || ext == ".jpe") ? "JPG" : "BMP";
  // Encoded in memory and written by path bytes: the name may hold bytes that are not UTF-8.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

void WriteBrokenFile(const std::string& path) {
  std::ofstream(path, std::ios::binary) << "this is no picture, no movie and no sound";
}

void CopyMediaFixture(const std::string& fixture, const std::string& path) {
  std::filesystem::copy_file(std::string(ORVANTA_SOURCE_DIR) + "/tests/fixtures/media/" + fixture, path,
                             std::filesystem::copy_options::overwrite_existing);
}

std::vector<std::string> WritePictures(const std::string& folder, int count, const std::string& extension) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "f%02d.%s", i, extension.c_str());
    // The step adds 10 to each colour channel, so f01 gets 0x1A2A3A; from i = 21 on, blue carries
    // into green.
    WritePicture(folder + "/" + name, 0x102030u + static_cast<unsigned>(i) * 0x0A0A0Au);
    names.push_back(name);
  }
  return names;
}

}  // namespace testing_support
