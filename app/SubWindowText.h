// The texts that the sub window shows for the selection: the kind of the
// file, its bare name and its folder.
#pragma once

#include <string>

namespace sub_window {

constexpr const char* kUnknownKind = "不明";

// "イメージ", "サウンド" or "ムービー" for the media types 1, 2 and 3; "不明"
// for any other.
const char* KindText(int mediaType);

// The name after the last separator of the path; all of it when it has none.
std::string BareName(const std::string& path, const std::string& separator);

// The folder as its label shows it: a drive root without its closing
// separator ("/mnt/usb/" reads "/mnt/usb"), so that folder + separator +
// name never doubles it. The root "/" itself stays "/", since the empty text
// would name no folder for the shell; joining after it adds no separator.
std::string FolderLabelText(const std::string& folder, const std::string& separator);

}  // namespace sub_window
