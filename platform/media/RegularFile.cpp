/*
 * Resolves media names to paths and reads files through a descriptor that is checked before and
 * after opening. Both reading helpers construct a RegularFile, take the length from its identity
 * and pass it to one shared routine that appends the zero padding. System call failures and
 * refused file types surface as EFileError with a message naming the file.
 */
#include "platform/media/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/media/LoadErrors.h"
#include "platform/base/Exception.h"
#include "platform/win/FileNameText.h"

namespace media {
namespace {

// The caller passes errno in at once, since building the message could change it.
[[noreturn]] void ThrowErrno(const QString& path, int error) {
  throw EFileError(CannotReadMessage(FileLabel(path), error));
}

void RequireRegular(const QString& path, const struct stat& st) {
  if (S_ISREG(st.st_mode)) return;
  const std::string file = FileLabel(path);
  throw EFileError(S_ISDIR(st.st_mode) ? FolderMessage(file) : NotRegularFileMessage(file));
}

FileBytes ReadBytes(RegularFile& file, std::size_t count, std::size_t padding) {
  FileBytes bytes;
  bytes.buffer.assign(count + padding, 0);
  bytes.size = file.Read(bytes.buffer.data(), count);
  // A short read leaves zeros behind the bytes read, so cutting the buffer keeps the padding zero.
  // With 100 bytes asked for, 90 read and 64 of padding, 154 remain.
  bytes.buffer.resize(bytes.size + padding);
  return bytes;
}

}  // namespace

QString ResolveMediaPath(const QString& name) {
  if (name.startsWith('/')) return name;
  // Joined as bytes: the current folder's name may hold bytes that are not UTF-8.
  std::string path;
  // Given a null buffer, getcwd allocates the result itself, so it is released with free.
  if (char* cwd = ::getcwd(nullptr, 0)) {
    path = cwd;
    std::free(cwd);
  }
  path += '/';
  path += win::WideToFileName(name);
  return win::FileNameToWide(path);
}

std::uint64_t RequireRegularFile(const QString& path) {
  if (path.isEmpty()) throw EFileError(NoFileNameMessage());
  struct stat st {};
  if (::stat(win::WideToFileName(path).c_str(), &st) != 0) ThrowErrno(path, errno);
  RequireRegular(path, st);
  return static_cast<std::uint64_t>(st.st_size);
}

// Opens without blocking (a FIFO swapped in after the check must not hang
// us) and checks again on the open descriptor.
RegularFile::RegularFile(const QString& path) : path_(path) {
  RequireRegularFile(path);
  // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY stops a terminal
  // from becoming the controlling one.
  fd_ = ::open(win::WideToFileName(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) ThrowErrno(path, errno);
  identity_ = IdentityOf(fd_);
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Type and identity come from a single fstat on the descriptor, so they describe the same file
// even if the path is renamed or replaced.
FileIdentity RegularFile::IdentityOf(int fd) const {
  struct stat st {};
  if (::fstat(fd, &st) != 0) ThrowErrno(path_, errno);
  RequireRegular(path_, st);
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                      static_cast<std::uint64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
                      static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

std::size_t RegularFile::Read(std::uint8_t* out, std::size_t count) {
  std::size_t done = 0;
  // One read may deliver less than asked for, so the loop goes on until the count is met or the
  // file ends. An interrupted call is simply repeated.
  while (done < count) {
    const ssize_t n = ::read(fd_, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(path_, errno);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

FileBytes ReadFileHead(const QString& path, std::size_t count, std::size_t padding) {
  RegularFile file(path);
  // The comparison is made in 64 bits before narrowing, so a huge file cannot wrap to a small
  // length.
  const std::size_t wanted = file.Size() < count ? static_cast<std::size_t>(file.Size()) : count;
  return ReadBytes(file, wanted, padding);
}

FileBytes ReadWholeFile(const QString& path, std::size_t maxBytes, std::size_t padding) {
  RegularFile file(path);
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (file.Size() > maxBytes) {
    throw EFileError(FileTooLargeMessage(FileLabel(path), maxBytes));
  }
  return ReadBytes(file, static_cast<std::size_t>(file.Size()), padding);
}

}  // namespace media
