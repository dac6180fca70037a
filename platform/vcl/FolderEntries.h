// What the file controls read from the file system: the drive roots, the
// subfolders of a folder and its regular files with their attributes.
//
// Hidden entries are the names that begin with "."; a read-only file is one
// the user cannot write. Entries that are not regular files (devices, FIFOs,
// sockets, broken links) are never taken as files, so opening a listed name
// cannot block; a link to a regular file counts as that file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vcl::folders {

// The drive roots: "/" first, then the mount points of user volumes under
// /media, /run/media and /mnt, each ending in "/".
std::vector<std::string> DriveRoots();
// The same, from the text of a mounts table (the format of /proc/mounts).
std::vector<std::string> DriveRootsFromMounts(const std::string& mountsText);
// The root among `roots` that a full folder path lies on (the longest one
// that holds it); "/" when none does.
std::string DriveOf(const std::string& folder, const std::vector<std::string>& roots);

// folder + "/" + name, without doubling the separator after a root.
std::string JoinPath(const std::string& folder, const std::string& name);
// A folder's full path with a drive root (one of `roots`) written with its
// trailing "/" and every other folder without one.
std::string FolderText(const std::string& canonicalFolder, const std::vector<std::string>& roots);

// The canonical path of a folder the user can open and list. Throws
// Exception when it is missing, is no folder or is closed to the user.
std::string OpenableFolder(const std::string& path);
// Makes the folder the current directory of the process; throws Exception
// when the system refuses.
void MakeCurrent(const std::string& folder);

// The key that orders a name without regard to case: its case-folded text
// in UTF-8, whose byte order is the order of the code points.
std::string FoldedKey(const std::string& name);
// Orders names by their case-folded text, then by their bytes.
bool LessWithoutCase(const std::string& a, const std::string& b);
// Sorts names as LessWithoutCase does, folding each name once.
void SortWithoutCase(std::vector<std::string>& names);

// The names of the folder's subfolders that are not hidden, sorted without
// regard to case; links to folders count. An unreadable folder has none.
std::vector<std::string> SubFolders(const std::string& folder);

struct FileEntry {
  std::string name;
  bool hidden = false;
  bool readOnly = false;  // only when asked for
};
// The regular files of a folder whose names `wanted` takes, in the order
// the system gives them. A name is offered to `wanted` before anything else
// is asked of the file system about it, so names left out cost no system
// call; the read-only test is made only when `withReadOnly` is on.
// Throws Exception when the folder cannot be read.
template <class Wanted>
std::vector<FileEntry> RegularFiles(const std::string& folder, Wanted&& wanted, bool withReadOnly);
std::vector<FileEntry> RegularFiles(const std::string& folder);

// ------------------------------------------------------------------------

namespace detail {
// Walks the folder's entries: `visit(fd, name, type)` with the d_type of
// each one but "." and "..". Throws Exception when it cannot be opened.
void ForEachEntry(const std::string& folder, const std::function<void(int, const char*, unsigned char)>& visit);
// Whether the entry is a regular file, following links; `type` is its d_type.
bool IsRegularFile(int fd, const char* name, unsigned char type);
bool IsReadOnly(int fd, const char* name);
}  // namespace detail

template <class Wanted>
std::vector<FileEntry> RegularFiles(const std::string& folder, Wanted&& wanted, bool withReadOnly) {
  std::vector<FileEntry> files;
  detail::ForEachEntry(folder, [&](int fd, const char* name, unsigned char type) {
    if (!wanted(name) || !detail::IsRegularFile(fd, name, type)) return;
    FileEntry entry;
    entry.name = name;
    entry.hidden = name[0] == '.';
    if (withReadOnly) entry.readOnly = detail::IsReadOnly(fd, name);
    files.push_back(std::move(entry));
  });
  return files;
}

}  // namespace vcl::folders
