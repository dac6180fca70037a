/*
 * Finds the roots of user volumes, resolves folder paths and lists what a folder holds. Listing
 * goes through detail::ForEachEntry, which opens the directory once and hands its descriptor to a
 * callback, so further questions about an entry are asked relative to that open directory. Root
 * paths carry a trailing slash, which lets DriveOf and FolderText work with plain prefixes.
 * Sorting rests on FoldedKey, with the raw bytes deciding between names that fold alike.
 */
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

#include "platform/base/Exception.h"

namespace vcl::folders {

namespace {

// File systems that hold no user's files even when mounted under /mnt.
const std::set<std::string> kVirtualFileSystems = {
    "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts", "devtmpfs",
    "fusectl", "hugetlbfs", "mqueue", "proc", "pstore", "ramfs", "securityfs", "sysfs", "tmpfs", "tracefs"};

// The mounts table writes blanks, tabs, newlines and backslashes as "\ooo".
std::string UnescapeMountField(const std::string& field) {
  // A backslash counts as an escape only with three octal digits after it, so stoi always gets a
  // number; anything else is copied as it stands. "/mnt/my\040disk" becomes "/mnt/my disk", octal
  // 040 being 32, the blank.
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

// Whole path components must match: "/mnt" and "/mnt/usb" pass, while "/mnt2" fails because the
// character after the base is not a slash.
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
    // Unescaping waits until the line is split, or a blank inside the mount point would cut it in
    // two.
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
  // When the table cannot be opened nothing is copied, and the result is just "/".
  text << in.rdbuf();
  return DriveRootsFromMounts(text.str());
}

std::string DriveOf(const std::string& folder, const std::vector<std::string>& roots) {
  std::string best = "/";
  // The added slash lets a root match its own folder and keeps neighbours apart: "/media/usb" lies
  // on "/media/usb/", but "/media/usb2" does not.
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
  // A canonical path has no trailing slash except for "/" itself, so "/media/usb" is returned as
  // "/media/usb/"; "/" makes "//" here, matches no root and is returned unchanged.
  if (canonicalFolder + "/" == root) return root;
  return canonicalFolder;
}

std::string OpenableFolder(const std::string& path) {
  if (path.empty()) throw Exception("No folder given");
  // Given no buffer, realpath allocates the result with malloc, so it is copied and then released
  // with free.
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

std::string FoldedKey(const std::string& name) {
  // Plain ASCII, the usual case, folds byte by byte.
  std::string key = name;
  bool ascii = true;
  for (char& c : key) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      ascii = false;
      break;
    }
    if (u >= 'A' && u <= 'Z') c = static_cast<char>(u + ('a' - 'A'));
  }
  if (ascii) return key;
  // The loop stopped at the first non-ASCII byte with the key only partly lowered, so that key is
  // dropped and the whole name is folded afresh.
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded().toStdString();
}

bool LessWithoutCase(const std::string& a, const std::string& b) {
  const std::string ka = FoldedKey(a), kb = FoldedKey(b);
  // Names that differ only in case still get a fixed order, "A" before "a", so two different names
  // never tie.
  if (ka != kb) return ka < kb;
  return a < b;
}

void SortWithoutCase(std::vector<std::string>& names) {
  struct Keyed {
    std::string key;
    std::string name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(names.size());
  for (std::string& name : names) {
    std::string key = FoldedKey(name);
    keyed.push_back({std::move(key), std::move(name)});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    const int c = a.key.compare(b.key);
    return c != 0 ? c < 0 : a.name < b.name;
  });
  for (size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].name);
}

std::vector<std::string> SubFolders(const std::string& folder) {
  std::vector<std::string> names;
  try {
    detail::ForEachEntry(folder, [&](int fd, const char* name, unsigned char type) {
      if (name[0] == '.') return;  // the hidden ones
      struct stat st;
      // A directory type settles the matter without a system call; for links and unknown types
      // fstatat with flag 0 looks at the link's target.
      if (type == DT_DIR || ((type == DT_LNK || type == DT_UNKNOWN) && fstatat(fd, name, &st, 0) == 0 &&
                             S_ISDIR(st.st_mode)))
        names.emplace_back(name);
    });
  } catch (const Exception&) {
    return {};  // an unreadable folder has none
  }
  SortWithoutCase(names);
  return names;
}

namespace detail {

void ForEachEntry(const std::string& folder, const std::function<void(int, const char*, unsigned char)>& visit) {
  // O_NONBLOCK and O_DIRECTORY: a path that was swapped for a FIFO cannot block the open.
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  // On success the DIR owns the descriptor and closedir closes it, also when visit throws; on
  // failure it must be closed here.
  DirHandle dir(fd >= 0 ? fdopendir(fd) : nullptr);
  if (!dir) {
    // Saved first, since close may overwrite errno.
    const int error = errno;
    if (fd >= 0) close(fd);
    throw Exception("Cannot read the folder " + folder + ": " + std::strerror(error));
  }
  while (dirent* e = readdir(dir.get())) {
    const char* n = e->d_name;
    if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
    // Both the descriptor and the name are borrowed: the one closes when the walk ends, the other
    // may be overwritten by the next readdir, so a visitor must copy what it keeps.
    visit(fd, n, e->d_type);
  }
}

bool IsRegularFile(int fd, const char* name, unsigned char type) {
  if (type == DT_REG) return true;
  // Links are followed (a broken one fails and is left out); file systems
  // that give no type are asked.
  if (type != DT_LNK && type != DT_UNKNOWN) return false;
  struct stat st;
  return fstatat(fd, name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

// Any failure counts as read-only, including a name that has vanished since it was listed.
bool IsReadOnly(int fd, const char* name) { return faccessat(fd, name, W_OK, 0) != 0; }

}  // namespace detail

std::vector<FileEntry> RegularFiles(const std::string& folder) {
  return RegularFiles(folder, [](const char*) { return true; }, true);
}

}  // namespace vcl::folders
