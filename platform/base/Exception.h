// The one exception class: every error that the program or any part of its
// platform layer raises derives from it and carries a message. It lies below
// every other folder of platform/, so that each of them can raise it.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Raised when a file cannot be opened, read or written.
class EFileError : public Exception {
 public:
  using Exception::Exception;
};

// Raised by the ini file when the system refuses a write.
class EIniFileException : public Exception {
 public:
  using Exception::Exception;
};
