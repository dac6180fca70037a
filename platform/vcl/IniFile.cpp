#include "platform/vcl/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/base/Exception.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBlanks = " \t\r\v\f";

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// "[name]" (blanks allowed around and inside the brackets).
bool ParseSectionLine(const std::string& text, std::string* name) {
  const std::string t = Trim(text);
  if (t.empty() || t.front() != '[') return false;
  const auto close = t.find(']');
  if (close == std::string::npos) return false;
  *name = Trim(t.substr(1, close - 1));
  return true;
}

// "key=value"; a line starting with ';' is a comment, a line without '=' or
// with nothing before it is no key line.
bool ParseKeyLine(const std::string& text, std::string* key, std::string* value) {
  const std::string t = Trim(text);
  if (t.empty() || t.front() == ';' || t.front() == '[') return false;
  const auto eq = t.find('=');
  if (eq == std::string::npos) return false;
  *key = Trim(t.substr(0, eq));
  if (key->empty()) return false;
  if (value) *value = Trim(t.substr(eq + 1));
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The whole text as a 32-bit integer: decimal with an optional sign, or
// "0x" followed by up to 32 bits of hexadecimal digits (read as the bits of
// a signed integer, so "0xFFFFFFFF" is -1).
bool ParseInteger(const std::string& text, int* out) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint64_t v = 0;
    for (std::size_t i = 2; i < text.size(); ++i) {
      const int d = HexDigit(text[i]);
      if (d < 0) return false;
      v = v * 16 + static_cast<std::uint64_t>(d);
      if (v > 0xFFFFFFFFull) return false;
    }
    *out = static_cast<int>(static_cast<std::uint32_t>(v));
    return true;
  }
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  std::int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  *out = static_cast<int>(v);
  return true;
}

// Writes all of `data` to `fd`; false when the system refuses any of it.
bool WriteAll(int fd, const std::string& data) {
  for (std::size_t done = 0; done < data.size();) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Replaces `target` by a new file holding `data`: a temporary file in the
// same folder, flushed to disk, then renamed over it. Throws the message
// when the temporary file was made but could not be completed (a full disk,
// a size limit); returns false, leaving nothing behind, when the folder
// takes no new file at all.
bool ReplaceAtomically(const std::string& target, const std::string& data, mode_t mode,
                       const std::string& message) {
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, data);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  // rename() also refuses to put a file over a folder that appeared meanwhile.
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    throw EIniFileException(message);
  }
  // Make the rename itself durable.
  const fs::path folder = fs::path(target).parent_path();
  const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

// Overwrites the existing regular file `target` with `data` and cuts it to
// that length; false when the file cannot be written.
bool WriteInPlace(const std::string& target, const std::string& data) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ok = ok && WriteAll(fd, data);
  ok = ok && ::ftruncate(fd, static_cast<off_t>(data.size())) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  return ok;
}

}  // namespace

TIniFile::TIniFile(const std::string& fileName) : fileName_(fileName) {
  std::error_code ec;
  // Only a regular file is read: a folder, a device or a FIFO counts as
  // missing (and opening a FIFO could block).
  if (!fs::is_regular_file(fileName_, ec)) return;
  std::ifstream in(fileName_, std::ios::binary);
  if (!in) return;
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return;

  std::size_t pos = 0;
  while (pos < data.size()) {
    const auto nl = data.find('\n', pos);
    if (nl == std::string::npos) {
      lines_.push_back({data.substr(pos), ""});
      break;
    }
    if (nl > pos && data[nl - 1] == '\r')
      lines_.push_back({data.substr(pos, nl - 1 - pos), "\r\n"});
    else
      lines_.push_back({data.substr(pos, nl - pos), "\n"});
    pos = nl + 1;
  }
}

int TIniFile::FindSection(const std::string& section) const {
  std::string name;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (ParseSectionLine(lines_[i].text, &name) && SameName(name, section)) return static_cast<int>(i);
  return -1;
}

int TIniFile::FindKey(int sectionLine, const std::string& key, int* lastKeyLine) const {
  std::string name, ignored;
  if (lastKeyLine) *lastKeyLine = sectionLine;
  for (std::size_t i = static_cast<std::size_t>(sectionLine) + 1; i < lines_.size(); ++i) {
    if (ParseSectionLine(lines_[i].text, &ignored)) break;
    if (!ParseKeyLine(lines_[i].text, &name, nullptr)) continue;
    if (SameName(name, key)) return static_cast<int>(i);
    if (lastKeyLine) *lastKeyLine = static_cast<int>(i);
  }
  return -1;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
  const int s = FindSection(section);
  if (s < 0) return def;
  const int k = FindKey(s, key, nullptr);
  if (k < 0) return def;
  std::string name, value;
  ParseKeyLine(lines_[static_cast<std::size_t>(k)].text, &name, &value);
  return value;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  int value = 0;
  return ParseInteger(ReadString(section, key, ""), &value) ? value : def;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::string TIniFile::NewLineEnd() const {
  for (const Line& line : lines_)
    if (!line.end.empty()) return line.end;
  return "\n";
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  std::vector<Line> lines = lines_;
  const std::string eol = NewLineEnd();
  const int s = FindSection(section);
  if (s < 0) {
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = eol;
    lines.push_back({"[" + section + "]", eol});
    lines.push_back({key + "=" + value, eol});
  } else {
    int last = s;
    const int k = FindKey(s, key, &last);
    if (k >= 0) {
      // The key keeps its spelling and its line terminator.
      Line& line = lines[static_cast<std::size_t>(k)];
      std::string name;
      ParseKeyLine(line.text, &name, nullptr);
      line.text = name + "=" + value;
    } else {
      Line& after = lines[static_cast<std::size_t>(last)];
      if (after.end.empty()) after.end = eol;
      lines.insert(lines.begin() + last + 1, Line{key + "=" + value, eol});
    }
  }
  Save(lines);
  lines_ = std::move(lines);
}

void TIniFile::Save(const std::vector<Line>& lines) const {
  std::error_code ec;
  const std::string message = fs::absolute(fileName_, ec).string() + " に書き込めません";
  if (ec) throw EIniFileException(fileName_ + " に書き込めません");

  // Through a symbolic link, the file it names is replaced.
  std::string target = fileName_;
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved.string();
  }
  // Refused up front: a folder (or anything but a regular file) where the
  // file should be, and a file its owner may not write.
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0))
    throw EIniFileException(message);

  std::string data;
  for (const Line& line : lines) data += line.text + line.end;

  mode_t mode = 0;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (!ReplaceAtomically(target, data, mode, message)) {
    // A folder that takes no new file (read-only, say) may still hold a
    // settings file that its user may write: that file is written in place.
    if (!exists || !WriteInPlace(target, data)) throw EIniFileException(message);
  }
}
