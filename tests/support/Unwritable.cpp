/*
 * Switches write access off and on by one of two means, chosen by the effective user, so both
 * calls must run as the same user.
 */
#include "tests/support/Unwritable.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fixtures {
namespace {

bool SetImmutable(const std::filesystem::path& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  // The current flags are read first so that the file's other attributes survive the change.
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

}  // namespace

bool MakeUnwritable(const std::filesystem::path& path) {
  if (::geteuid() == 0) return SetImmutable(path, true);
  // A folder keeps its execute bits, so files inside can still be reached.
  return ::chmod(path.c_str(), std::filesystem::is_directory(path) ? 0555 : 0444) == 0;
}

void MakeWritable(const std::filesystem::path& path) {
  if (::geteuid() == 0) {
    SetImmutable(path, false);
    return;
  }
  ::chmod(path.c_str(), std::filesystem::is_directory(path) ? 0755 : 0644);
}

}  // namespace fixtures
