/*
 * Creates the folder in the constructor and removes it in the destructor, ignoring errors there
 * because a destructor must not throw.
 */
#include "tests/support/ScratchFolder.h"

#include <stdlib.h>

#include <stdexcept>

namespace fixtures {

ScratchFolder::ScratchFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
  // mkdtemp writes the unique name over the X characters in place.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder from " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace fixtures
