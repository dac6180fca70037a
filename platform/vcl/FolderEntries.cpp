#include "platform/vcl/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "platform/vcl/Exception.h"

namespace vcl::folders {

namespace {

// File systems that hold no user's files even when mounted under /mnt.
const std::set<std::string> kVirtualFileSystems = {
    "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts", "devtmpfs",
    "fusectl", "hugetlbfs", "mqueue", "proc", "pstore", "ramfs", "securityfs", "sysfs", "tmpfs", "tracefs"};

// The mounts table writes blanks, tabs, newlines and backslashes as "\ooo".
std::string UnescapeMountField(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string digits = field.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        out.push_back(static_cast<char>(std::stoi(digits, nullptr, 8)));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

bool UnderUserVolumes(const std::string& mountPoint) {
  for (const char* base : {"/media", "/run/media", "/mnt"}) {
    const size_t n = std::strlen(base);
    if (mountPoint.compare(0, n, base) == 0 && (mountPoint.size() == n || mountPoint[n] == '/')) return true;
  }
  return false;
}

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

}  // namespace

std::vector<std::string> DriveRootsFromMounts(const std::string& mountsText) {
  std::vector<std::string> mounts;
  std::istringstream lines(mountsText);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    if (!(fields >> device >> mountPoint >> type)) continue;
    mountPoint = UnescapeMountField(mountPoint);
    if (!UnderUserVolumes(mountPoint) || kVirtualFileSystems.count(type)) continue;
    mountPoint += "/";
    if (std::find(mounts.begin(), mounts.end(), mountPoint) == mounts.end()) mounts.push_back(mountPoint);
  }
  std::sort(mounts.begin(), mounts.end());
  std::vector<std::string> roots{"/"};
  roots.insert(roots.end(), mounts.begin(), mounts.end());
  return roots;
}

std::vector<std::string> DriveRoots() {
  std::ifstream in("/proc/mounts");
  std::stringstream text;
  text << in.rdbuf();
  return DriveRootsFromMounts(text.str());
}

std::string DriveOf(const std::string& folder, const std::vector<std::string>& roots) {
  std::string best = "/";
  const std::string withSlash = folder.empty() || folder.back() != '/' ? folder + "/" : folder;
  for (const std::string& root : roots)
    if (root.size() > best.size() && withSlash.compare(0, root.size(), root) == 0) best = root;
  return best;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string FolderText(const std::string& canonicalFolder, const std::vector<std::string>& roots) {
  const std::string root = DriveOf(canonicalFolder, roots);
  if (canonicalFolder + "/" == root) return root;
  return canonicalFolder;
}

std::string OpenableFolder(const std::string& path) {
  if (path.empty()) throw Exception("No folder given");
  char* resolved = realpath(path.c_str(), nullptr);
  if (!resolved) throw Exception("Cannot find the folder " + path + ": " + std::strerror(errno));
  std::string canonical(resolved);
  std::free(resolved);
  struct stat st;
  if (stat(canonical.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw Exception(path + " is not a folder");
  if (access(canonical.c_str(), R_OK | X_OK) != 0)
    throw Exception("Cannot open the folder " + path + ": " + std::strerror(errno));
  return canonical;
}

void MakeCurrent(const std::string& folder) {
  if (chdir(folder.c_str()) != 0)
    throw Exception("Cannot change to the folder " + folder + ": " + std::strerror(errno));
}

bool LessWithoutCase(const std::string& a, const std::string& b) {
  const int c = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
                    .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive);
  if (c != 0) return c < 0;
  return a < b;
}

std::vector<std::string> SubFolders(const std::string& folder) {
  std::vector<std::string> names;
  DirHandle dir(opendir(folder.c_str()));
  if (!dir) return names;
  const int fd = dirfd(dir.get());
  while (dirent* e = readdir(dir.get())) {
    if (e->d_name[0] == '.') continue;  // ".", ".." and the hidden ones
    struct stat st;
    if (fstatat(fd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode)) names.emplace_back(e->d_name);
  }
  std::sort(names.begin(), names.end(), LessWithoutCase);
  return names;
}

std::vector<FileEntry> RegularFiles(const std::string& folder) {
  DirHandle dir(opendir(folder.c_str()));
  if (!dir) throw Exception("Cannot read the folder " + folder + ": " + std::strerror(errno));
  std::vector<FileEntry> files;
  const int fd = dirfd(dir.get());
  while (dirent* e = readdir(dir.get())) {
    struct stat st;
    // Follows links: a broken one fails here and is left out.
    if (fstatat(fd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    FileEntry entry;
    entry.name = e->d_name;
    entry.hidden = entry.name[0] == '.';
    entry.readOnly = faccessat(fd, e->d_name, W_OK, 0) != 0;
    files.push_back(std::move(entry));
  }
  return files;
}

}  // namespace vcl::folders
