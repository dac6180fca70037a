/*
 * The path comes from the override when one is set, otherwise from the kernel's link to the
 * running executable. One mutex guards the override.
 */
#include "platform/win/ProgramFolder.h"

#include <unistd.h>

#include <mutex>
#include <vector>

namespace win {
namespace {

std::mutex& Lock() {
  static std::mutex m;
  return m;
}
std::string& Override() {
  static std::string path;
  return path;
}

std::string RealExecutablePath() {
  std::vector<char> buf(4096);
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "./orvanta";
  return std::string(buf.data(), static_cast<size_t>(n));
}

}  // namespace

std::string ExecutablePath() {
  std::lock_guard<std::mutex> guard(Lock());
  return Override().empty() ? RealExecutablePath() : Override();
}

std::string ProgramFolder() {
  const std::string exe = ExecutablePath();
  const auto slash = exe.find_last_of('/');
  // The slash is kept, so a file name can be appended directly.
  return slash == std::string::npos ? std::string("./") : exe.substr(0, slash + 1);
}

void SetExecutablePathForTesting(const std::string& path) {
  std::lock_guard<std::mutex> guard(Lock());
  // An empty path restores the real one.
  Override() = path;
}

}  // namespace win
