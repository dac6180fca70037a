/*
 * Turns a media type, a file path and a folder into label texts, without touching any control.
 */
#include "app/SubWindowText.h"

namespace sub_window {

namespace {

// An empty tail counts as no match, so an empty separator leaves the folder unchanged.
bool EndsWith(const std::string& text, const std::string& tail) {
  return !tail.empty() && text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

const char* KindText(int mediaType) {
  switch (mediaType) {
    case 1: return "イメージ";
    case 2: return "サウンド";
    case 3: return "ムービー";
    default: return kUnknownKind;
  }
}

std::string BareName(const std::string& path, const std::string& separator) {
  const size_t cut = separator.empty() ? std::string::npos : path.rfind(separator);
  // "/mnt/usb/a.jpg" gives "a.jpg"; a path that ends in the separator gives an empty name.
  return cut == std::string::npos ? path : path.substr(cut + separator.size());
}

std::string FolderLabelText(const std::string& folder, const std::string& separator) {
  if (folder == separator || !EndsWith(folder, separator)) return folder;
  return folder.substr(0, folder.size() - separator.size());
}

}  // namespace sub_window
