// The shell call: opens a file, a folder, a web address or a mail address
// with the desktop's own handler. A local path is handed to the desktop's
// opener as its real bytes, absolute, as one argument, and never goes
// through a command shell; addresses go to Qt's desktop services.
//
// Every call is recorded, so that tests can read what was opened; tests can
// also switch the launching off and still see what would have been handed
// to the desktop.
#pragma once

#include <QUrl>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

// Above 32 on success, an error code at or below 32 on failure.
using HINSTANCE = std::intptr_t;

constexpr HINSTANCE ERROR_FILE_NOT_FOUND = 2;  // no such local file or folder, or no file at all
constexpr HINSTANCE SE_ERR_NOASSOC = 31;       // no handler: unknown verb, or the desktop refused

// verb: nullptr, "", "open" or "explore" in any case. file: "http://..." and
// "https://..." are web addresses, "mailto:..." (any case) a mail address;
// anything else is a local path, relative ones taken from the current folder.
// params, dir and showCmd are recorded only.
HINSTANCE ShellExecuteA(HWND owner, const char* verb, const char* file, const char* params,
                        const char* dir, int showCmd);

namespace win {

struct ShellCall {
  HWND owner = nullptr;
  std::optional<std::string> verb;  // nullopt: a null argument
  std::optional<std::string> file;
  std::optional<std::string> params;
  std::optional<std::string> dir;
  int showCmd = 0;
  QUrl url;               // what was (or would have been) handed to the desktop; empty when nothing
  std::string path;       // a local file's absolute path as handed to the opener, in bytes
  bool launched = false;  // the desktop was actually asked to open url
  HINSTANCE result = 0;
};

// A copy of the calls recorded so far, oldest first.
std::vector<ShellCall> ShellLog();
void ClearShellLog();

// Off: calls are recorded and answered as if the desktop had opened them,
// but nothing is started. On by default.
void SetShellLaunchEnabled(bool enabled);
bool ShellLaunchEnabled();

// The program that opens local paths, found on PATH ("xdg-open" unless set).
void SetDesktopOpener(const std::string& program);

}  // namespace win
