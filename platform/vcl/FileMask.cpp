/*
 * Tests file names against a list of wildcard patterns without regard to case. The constructor
 * splits and folds the patterns once, as UTF-32 and, where possible, as bytes; Matches folds each
 * name the same way and stops at the first pattern that fits.
 */
#include "platform/vcl/FileMask.h"

#include <QString>

namespace vcl {

namespace {

// UTF-32 gives each code point one element, so "?" never matches half a surrogate pair.
std::u32string Folded(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toCaseFolded().toStdU32String();
}

// Folds a plain ASCII text into `out`; false when the text is not plain ASCII.
bool FoldAscii(std::string_view text, std::string& out) {
  out.resize(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) return false;
    out[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  }
  return true;
}

// Greedy matching with one back-tracking point: the last "*" seen.
template <class View>
bool Match(View pattern, View name) {
  using Char = typename View::value_type;
  size_t p = 0, n = 0;
  size_t starAt = View::npos, resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == Char('?') || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == Char('*')) {
      starAt = p++;
      resumeAt = n;
    } else if (starAt != View::npos) {
      // Lets the star take one more character and retries: "*.txt" on "a.b.txt" matches the first
      // dot, fails at "b" and succeeds from the second dot.
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == Char('*')) ++p;
  return p == pattern.size();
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
    // Blank pieces add no pattern: "*.c; ;*.h" gives two, and a mask of blanks matches no name.
    if (first != std::string::npos) {
      const std::string trimmed = pattern.substr(first, last - first + 1);
      patterns_.push_back(Folded(trimmed));
      std::string ascii;
      if (FoldAscii(trimmed, ascii)) asciiPatterns_.push_back(std::move(ascii));
      else allAscii_ = false;
    }
    start = end + 1;
  }
}

bool FileMask::Matches(const std::string& name) const {
  if (allAscii_) {
    // Non-ASCII patterns could match a name that folds to ASCII, so the
    // byte path is taken only when every pattern is ASCII.
    thread_local std::string folded;
    if (FoldAscii(name, folded)) {
      for (const std::string& pattern : asciiPatterns_)
        if (Match(std::string_view(pattern), std::string_view(folded))) return true;
      return false;
    }
  }
  // Reached when the name or one of the patterns is not ASCII.
  const std::u32string folded = Folded(name);
  for (const std::u32string& pattern : patterns_)
    if (WildcardMatch(pattern, folded)) return true;
  return false;
}

bool WildcardMatch(std::u32string_view pattern, std::u32string_view name) { return Match(pattern, name); }

}  // namespace vcl
