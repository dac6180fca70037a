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

// What tells one version of a file from another: the same name can come to
// hold another file (a new inode) or new content (a new size or time).
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

// A regular file open for reading: the open refuses anything else (a FIFO,
// a device or a folder fails at once), and the identity is the one of the
// file actually opened.
class RegularFile {
 public:
  explicit RegularFile(const QString& path);  // throws EFileError
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  const QString& Path() const { return path_; }
  const FileIdentity& Identity() const { return identity_; }
  std::uint64_t Size() const { return identity_.size; }
  // Reads up to `count` bytes from where the last read stopped; returns how many were read.
  std::size_t Read(std::uint8_t* out, std::size_t count);

 private:
  FileIdentity IdentityOf(int fd) const;

  QString path_;
  int fd_ = -1;
  FileIdentity identity_;
};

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
