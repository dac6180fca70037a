#include "platform/media/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/vcl/Exception.h"

namespace media {
namespace {

[[noreturn]] void ThrowErrno(const QString& path, const char* what, int error) {
  throw EFileError("Cannot " + std::string(what) + " " + QuotedFileName(path) + ": " + std::strerror(error));
}

void RequireRegular(const QString& path, const struct stat& st) {
  if (S_ISREG(st.st_mode)) return;
  const char* kind = S_ISDIR(st.st_mode)    ? "a folder"
                     : S_ISFIFO(st.st_mode) ? "a FIFO"
                     : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                     : S_ISSOCK(st.st_mode) ? "a socket"
                                            : "not a regular file";
  throw EFileError("Cannot open " + QuotedFileName(path) + ": it is " + kind + ", not a media file");
}

// Opens without blocking (a FIFO swapped in after the check must not hang
// us) and checks again on the open descriptor.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const QString& path) : path_(path) {
    RequireRegularFile(path);
    const QByteArray native = QFile::encodeName(path);
    fd_ = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) ThrowErrno(path, "open", errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) ThrowErrno(path, "read", errno);
    RequireRegular(path, st);
    size_ = static_cast<std::uint64_t>(st.st_size);
  }
  ~ReadOnlyFile() { if (fd_ >= 0) ::close(fd_); }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  std::uint64_t Size() const { return size_; }

  // Reads up to `count` bytes into `out`; returns how many were read.
  std::size_t Read(std::uint8_t* out, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
      const ssize_t n = ::read(fd_, out + done, count - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowErrno(path_, "read", errno);
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

 private:
  QString path_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

FileBytes ReadBytes(ReadOnlyFile& file, std::size_t count, std::size_t padding) {
  FileBytes bytes;
  bytes.buffer.assign(count + padding, 0);
  bytes.size = file.Read(bytes.buffer.data(), count);
  bytes.buffer.resize(bytes.size + padding);
  return bytes;
}

}  // namespace

std::string QuotedFileName(const QString& path) {
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "\"" + text.
  std::string quoted(1, '"');
  quoted += path.toStdString();
  quoted += '"';
  return quoted;
}

QString ResolveMediaPath(const QString& name) {
  if (name.startsWith('/')) return name;
  return QDir::current().filePath(name);
}

std::uint64_t RequireRegularFile(const QString& path) {
  if (path.isEmpty()) throw EFileError("Cannot open a file without a name");
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  if (::stat(native.constData(), &st) != 0) ThrowErrno(path, "open", errno);
  RequireRegular(path, st);
  return static_cast<std::uint64_t>(st.st_size);
}

FileBytes ReadFileHead(const QString& path, std::size_t count, std::size_t padding) {
  ReadOnlyFile file(path);
  const std::size_t wanted = file.Size() < count ? static_cast<std::size_t>(file.Size()) : count;
  return ReadBytes(file, wanted, padding);
}

FileBytes ReadWholeFile(const QString& path, std::size_t maxBytes, std::size_t padding) {
  ReadOnlyFile file(path);
  if (file.Size() > maxBytes) {
    throw EFileError("Cannot load " + QuotedFileName(path) + ": the file is larger than " +
                     std::to_string(maxBytes / (1024 * 1024)) + " MB");
  }
  return ReadBytes(file, static_cast<std::size_t>(file.Size()), padding);
}

}  // namespace media
