// The class library's profile file: a text file of "[section]" lines, each
// followed by its "key=value" lines. Section and key names are compared
// without regard to ASCII case; keys and values are trimmed of blanks.
//
// The file is read once, when the object is made. Reading never fails: a
// file that is missing, unreadable or not a regular file, a garbage line or a
// value that is no number just yields the caller's default. Every write
// rewrites the whole file atomically (a temporary file in the same folder,
// flushed to disk, then renamed over the old one) where the folder takes a
// new file, and otherwise overwrites the existing file in place; it keeps
// every line it does not change byte for byte, and raises EIniFileException
// only when the file itself cannot be written.
#pragma once

#include <string>
#include <vector>

class TIniFile {
 public:
  explicit TIniFile(const std::string& fileName);

  const std::string& FileName() const { return fileName_; }

  // Decimal, or hexadecimal after "0x"/"0X" (when the text is longer than
  // those two characters); any other text gives the default.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  // The key read as an integer with 1 or 0 as default; any non-zero is true.
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) const;

  void WriteInteger(const std::string& section, const std::string& key, int value);
  // Writes "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, bool value);
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

 private:
  // One line of the file as it was read: its text and its terminator
  // ("\n", "\r\n", or "" for a last line without one).
  struct Line {
    std::string text;
    std::string end;
  };

  // The index of the first "[section]" line, or -1.
  int FindSection(const std::string& section) const;
  // The index of the key's line inside the section that starts at
  // sectionLine, or -1; lastKeyLine gets the section's last key line (the
  // section line itself when it has no keys).
  int FindKey(int sectionLine, const std::string& key, int* lastKeyLine) const;
  // The line terminator for lines this object adds.
  std::string NewLineEnd() const;
  // Writes the lines to the file (see above); throws EIniFileException.
  void Save(const std::vector<Line>& lines) const;

  std::string fileName_;
  std::vector<Line> lines_;
};
