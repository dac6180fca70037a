#include "platform/vcl/FileMask.h"

#include <QString>

namespace vcl {

namespace {

std::u32string Folded(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toCaseFolded().toStdU32String();
}

}  // namespace

FileMask::FileMask(const std::string& text) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string pattern = text.substr(start, end - start);
    const size_t first = pattern.find_first_not_of(" \t");
    const size_t last = pattern.find_last_not_of(" \t");
    if (first != std::string::npos) patterns_.push_back(Folded(pattern.substr(first, last - first + 1)));
    start = end + 1;
  }
}

bool FileMask::Matches(const std::string& name) const {
  const std::u32string folded = Folded(name);
  for (const std::u32string& pattern : patterns_)
    if (WildcardMatch(pattern, folded)) return true;
  return false;
}

bool WildcardMatch(std::u32string_view pattern, std::u32string_view name) {
  // Greedy matching with one back-tracking point: the last "*" seen.
  size_t p = 0, n = 0;
  size_t starAt = std::u32string_view::npos, resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == U'*') {
      starAt = p++;
      resumeAt = n;
    } else if (starAt != std::u32string_view::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

}  // namespace vcl
