#include "platform/win/Shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QGuiApplication>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

#include "platform/win/FileNameText.h"

extern char** environ;

namespace {

constexpr HINSTANCE kOpened = 42;

std::mutex gLogMutex;
std::vector<win::ShellCall> gLog;
std::atomic<bool> gLaunchEnabled{true};
std::mutex gOpenerMutex;
std::string gOpener = "xdg-open";

std::optional<std::string> Argument(const char* text) {
  if (!text) return std::nullopt;
  return std::string(text);
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  std::size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= text.size()) return false;
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool IsOpenVerb(const std::optional<std::string>& verb) {
  if (!verb || verb->empty()) return true;
  return (verb->size() == 4 && StartsWithNoCase(*verb, "open")) ||
         (verb->size() == 7 && StartsWithNoCase(*verb, "explore"));
}

// The absolute path of a local name, with runs of separators made one, so
// that "//a.png" stays the file /a.png and is never read as a host name.
std::string AbsolutePath(const std::string& name) {
  std::string joined = name;
  if (joined.empty() || joined.front() != '/') {
    char cwd[4096];
    joined = std::string(::getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + name;
  }
  std::string path;
  for (char c : joined)
    if (c != '/' || path.empty() || path.back() != '/') path += c;
  return path;
}

bool IsAddress(const std::string& file) {
  return StartsWithNoCase(file, "http://") || StartsWithNoCase(file, "https://") || StartsWithNoCase(file, "mailto:");
}

// What the file argument stands for; an empty url when it names nothing.
// A local file's path goes to `path` as its bytes.
QUrl Target(const std::string& file, std::string& path) {
  if (IsAddress(file))
    return QUrl(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())), QUrl::TolerantMode);
  const std::string absolute = AbsolutePath(file);
  struct stat st {};
  if (::stat(absolute.c_str(), &st) != 0) return {};
  path = absolute;
  return QUrl::fromLocalFile(win::FileNameToWide(absolute));
}

// Starts the opener with the path as its one argument; the child is reaped
// on a thread of its own. The path is absolute, so a name beginning with
// "-" cannot read as an option.
bool StartOpener(const std::string& path) {
  std::string opener;
  {
    std::lock_guard<std::mutex> lock(gOpenerMutex);
    opener = gOpener;
  }
  char* argv[] = {opener.data(), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

HINSTANCE Open(win::ShellCall& call) {
  if (!call.file || call.file->empty()) return ERROR_FILE_NOT_FOUND;
  if (!IsOpenVerb(call.verb)) return SE_ERR_NOASSOC;
  call.url = Target(*call.file, call.path);
  if (!call.url.isValid() || call.url.isEmpty()) return ERROR_FILE_NOT_FOUND;
  if (!gLaunchEnabled.load()) return kOpened;
  // The desktop's services belong to the GUI application.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return SE_ERR_NOASSOC;
  call.launched = true;
  if (!call.path.empty()) return StartOpener(call.path) ? kOpened : SE_ERR_NOASSOC;
  return QDesktopServices::openUrl(call.url) ? kOpened : SE_ERR_NOASSOC;
}

}  // namespace

HINSTANCE ShellExecuteA(HWND owner, const char* verb, const char* file, const char* params,
                        const char* dir, int showCmd) {
  win::ShellCall call;
  call.owner = owner;
  call.verb = Argument(verb);
  call.file = Argument(file);
  call.params = Argument(params);
  call.dir = Argument(dir);
  call.showCmd = showCmd;
  call.result = Open(call);
  std::lock_guard<std::mutex> lock(gLogMutex);
  gLog.push_back(call);
  return call.result;
}

namespace win {

std::vector<ShellCall> ShellLog() {
  std::lock_guard<std::mutex> lock(gLogMutex);
  return gLog;
}

void ClearShellLog() {
  std::lock_guard<std::mutex> lock(gLogMutex);
  gLog.clear();
}

void SetShellLaunchEnabled(bool enabled) { gLaunchEnabled.store(enabled); }

bool ShellLaunchEnabled() { return gLaunchEnabled.load(); }

void SetDesktopOpener(const std::string& program) {
  std::lock_guard<std::mutex> lock(gOpenerMutex);
  gOpener = program;
}

}  // namespace win
