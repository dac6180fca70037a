// File masks of the file-list controls: patterns separated by ";", each
// matched against the whole file name without regard to case, "*" standing
// for any run of characters and "?" for one character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class FileMask {
 public:
  explicit FileMask(const std::string& text);

  // Whether the name matches at least one pattern of the mask.
  bool Matches(const std::string& name) const;

 private:
  std::vector<std::u32string> patterns_;  // case-folded, blanks around each trimmed
  // The same patterns in bytes when every one of them is plain ASCII: then
  // a plain ASCII name is matched without leaving its bytes.
  std::vector<std::string> asciiPatterns_;
  bool allAscii_ = true;
};

// Matches a whole case-folded name against one case-folded pattern.
bool WildcardMatch(std::u32string_view pattern, std::u32string_view name);

}  // namespace vcl
