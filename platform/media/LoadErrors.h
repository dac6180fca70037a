// The messages a failed media load shows the user: each names the file and
// says in Japanese what is wrong with it. A decoder's own text (in English,
// and meaningless to the user) goes to the log through the detail argument,
// never into the message.
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace media {

// The file as messages name it: its path in 「」, with bytes that are not
// UTF-8 shown as the replacement mark.
std::string FileLabel(const QString& path);            // a path as the panels hold it
std::string FileLabelOfBytes(std::string_view path);   // a path as the file system's bytes

// One message per cause; `file` is a FileLabel.
std::string EmptyFileMessage(const std::string& file);
std::string UnknownKindMessage(const std::string& file);
std::string FileTooLargeMessage(const std::string& file, std::uint64_t maxBytes);
std::string PictureTooLargeMessage(const std::string& file, QSize claimed);
std::string MovieTooLargeMessage(const std::string& file, QSize claimed);
std::string DamagedFileMessage(const std::string& file, std::string_view detail = {});
std::string FolderMessage(const std::string& file);
std::string NotRegularFileMessage(const std::string& file);
std::string MissingFileMessage(const std::string& file);
std::string NoReadPermissionMessage(const std::string& file);
std::string OutOfMemoryMessage(const std::string& file);
std::string SoundFontMissingMessage(const std::string& file);  // a MIDI file, with no SoundFont to play it
std::string NoFileNameMessage();

// The image edit and print controls' failures, naming their file (a
// FileLabel, or nothing when no file was named); the system's side of a print failure goes to the log.
std::string NoImageToCopyMessage(const std::string& file);
std::string CopyAreaOutsideMessage(const std::string& file);
std::string PrintStartFailedMessage(const std::string& file, std::string_view detail = {});
std::string PrintFailedMessage(const std::string& file, std::string_view detail = {});

// The message for a failed open or read with errno `error`: missing,
// no permission, a folder, or unreadable (the system's text to the log).
std::string CannotReadMessage(const std::string& file, int error);

// Throw the Exception of DamagedFileMessage and OutOfMemoryMessage.
[[noreturn]] void FailDamaged(const std::string& file, std::string_view detail = {});
[[noreturn]] void FailOutOfMemory(const std::string& file);

// Writes a decoder's or the system's own text about `file` to the log.
void LogLoadDetail(const std::string& file, std::string_view detail);

}  // namespace media
