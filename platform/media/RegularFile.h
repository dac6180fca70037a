// Safe access to media files: only regular files are opened, so that a FIFO,
// a device or a folder fails at once instead of blocking or reading forever.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace media {

// The bytes of a file followed by `padding` zero bytes (decoders read a
// little past the end of their input).
struct FileBytes {
  std::vector<std::uint8_t> buffer;  // size + padding bytes
  std::size_t size = 0;
  const std::uint8_t* data() const { return buffer.data(); }
};

// The file's name as error messages quote it.
std::string QuotedFileName(const QString& path);

// A bare or relative name taken against the current directory; the text is
// a file-system path, never a URL.
QString ResolveMediaPath(const QString& name);

// Throws Exception unless `path` names a regular file; returns its size.
std::uint64_t RequireRegularFile(const QString& path);

// Reads the first `count` bytes (fewer when the file is shorter).
FileBytes ReadFileHead(const QString& path, std::size_t count, std::size_t padding);

// Reads the whole file; throws when it is longer than `maxBytes`.
FileBytes ReadWholeFile(const QString& path, std::size_t maxBytes, std::size_t padding);

}  // namespace media
