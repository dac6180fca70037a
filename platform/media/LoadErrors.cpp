/*
 * Builds the Japanese sentences shown when a media load, copy or print fails, and throws those for
 * damage and lack of memory. A caller first turns the path into a label with FileLabel or
 * FileLabelOfBytes, then hands that label to a message function, which appends its text. Functions
 * that take a detail log it while building the message, so calling one has that effect even if
 * nothing is thrown.
 */
#include "platform/media/LoadErrors.h"

#include <QtGlobal>
#include <cerrno>
#include <cstring>

#include "platform/media/ImageHeader.h"
#include "platform/base/Exception.h"
#include "platform/win/FileNameText.h"

namespace media {
namespace {

std::string Labelled(const QString& readable) {
  std::string label = "「";
  label += readable.toStdString();
  label += "」";
  return label;
}

std::string TooLarge(const std::string& file, const char* what, QSize claimed) {
  // 万 is ten thousand, so the limit of 40'000'000 pixels reads as 4000 万.
  return file + "の" + what + "は " + std::to_string(claimed.width()) + " × " + std::to_string(claimed.height()) +
         " 画素あり、大きすぎて読めません（" + std::to_string(kMaxImagePixels / 10'000) + " 万画素、一辺 " +
         std::to_string(kMaxImageSide) + " 画素まで）";
}

}  // namespace

// Converts to file-name bytes first, so that both kinds of path get their label through the same
// display conversion.
std::string FileLabel(const QString& path) { return FileLabelOfBytes(win::WideToFileName(path)); }

std::string FileLabelOfBytes(std::string_view path) { return Labelled(win::DisplayText(path)); }

std::string EmptyFileMessage(const std::string& file) { return file + "は空のファイルです"; }

std::string UnknownKindMessage(const std::string& file) {
  return file + "は、このプログラムで読める画像、動画、音のファイルではありません";
}

std::string FileTooLargeMessage(const std::string& file, std::uint64_t maxBytes) {
  // Shifting by 20 turns bytes into whole megabytes, rounding down: 64u << 20 shows as 64.
  return file + "は大きすぎて読めません（" + std::to_string(maxBytes >> 20) + " メガバイトまで）";
}

std::string PictureTooLargeMessage(const std::string& file, QSize claimed) { return TooLarge(file, "画像", claimed); }

std::string MovieTooLargeMessage(const std::string& file, QSize claimed) { return TooLarge(file, "動画", claimed); }

std::string DamagedFileMessage(const std::string& file, std::string_view detail) {
  if (!detail.empty()) LogLoadDetail(file, detail);
  return file + "は壊れているか、このプログラムで読めない形式です";
}

std::string FolderMessage(const std::string& file) { return file + "はフォルダーです"; }

std::string NotRegularFileMessage(const std::string& file) {
  return file + "は通常のファイルではありません";
}

std::string MissingFileMessage(const std::string& file) { return file + "が見つかりません"; }

std::string NoReadPermissionMessage(const std::string& file) { return file + "を読む権限がありません"; }

std::string OutOfMemoryMessage(const std::string& file) { return file + "を読むためのメモリが足りません"; }

std::string SoundFontMissingMessage(const std::string& file) {
  return file + "を鳴らす音色ファイル（General MIDI の SoundFont）が見つかりません";
}

std::string NoFileNameMessage() { return "ファイル名がありません"; }

std::string NoImageToCopyMessage(const std::string& file) {
  // Without a label the other sentence would start with a bare particle, so this case has its own
  // wording.
  if (file.empty()) return "コピーする画像が読み込まれていません";
  return file + "の画像が読み込まれていないため、コピーできません";
}

std::string CopyAreaOutsideMessage(const std::string& file) {
  return file + "の画像の外の範囲はコピーできません";
}

std::string PrintStartFailedMessage(const std::string& file, std::string_view detail) {
  if (!detail.empty()) LogLoadDetail(file, detail);
  return file + "の印刷を始められません";
}

std::string PrintFailedMessage(const std::string& file, std::string_view detail) {
  if (!detail.empty()) LogLoadDetail(file, detail);
  return file + "の印刷に失敗しました";
}

// Takes the errno value as an argument, so the caller must save it before another call changes it.
std::string CannotReadMessage(const std::string& file, int error) {
  switch (error) {
    case ENOENT:
    // ENOTDIR means a parent in the path is not a folder, so to the user the file is just as
    // absent.
    case ENOTDIR: return MissingFileMessage(file);
    case EACCES:
    case EPERM: return NoReadPermissionMessage(file);
    case EISDIR: return FolderMessage(file);
    case ENOMEM: return OutOfMemoryMessage(file);
    default:
      // Only causes without a sentence of their own are logged, since the general message does not
      // tell them apart.
      LogLoadDetail(file, std::strerror(error));
      return file + "を読めません";
  }
}

void FailDamaged(const std::string& file, std::string_view detail) {
  // The detail is logged while the message is built, before the throw, so callers need not log it
  // themselves.
  throw Exception(DamagedFileMessage(file, detail));
}

void FailOutOfMemory(const std::string& file) { throw Exception(OutOfMemoryMessage(file)); }

void LogLoadDetail(const std::string& file, std::string_view detail) {
  // A string_view need not end in a zero byte, so its length is passed as the precision.
  qWarning("%s: %.*s", file.c_str(), static_cast<int>(detail.size()), detail.data());
}

}  // namespace media
