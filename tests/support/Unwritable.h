// Makes a file or folder unwritable in a way that binds root too: the
// immutable attribute for root (permission bits do not bind it), the
// permission bits for everybody else.
#pragma once

#include <filesystem>

namespace fixtures {

// False when it cannot be done here (a file system without the attribute).
bool MakeUnwritable(const std::filesystem::path& path);
// Undoes MakeUnwritable; harmless on a path it was not used on.
void MakeWritable(const std::filesystem::path& path);

}  // namespace fixtures
