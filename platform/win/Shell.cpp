#include "platform/win/Shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>

#include <atomic>
#include <mutex>

namespace {

constexpr HINSTANCE kOpened = 42;

std::mutex gLogMutex;
std::vector<win::ShellCall> gLog;
std::atomic<bool> gLaunchEnabled{true};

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

// What the file argument stands for; an empty url when it names nothing.
QUrl Target(const std::string& file) {
  if (StartsWithNoCase(file, "http://") || StartsWithNoCase(file, "https://") ||
      StartsWithNoCase(file, "mailto:"))
    return QUrl(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())), QUrl::TolerantMode);
  const std::string path = AbsolutePath(file);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return QUrl::fromLocalFile(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
}

HINSTANCE Open(win::ShellCall& call) {
  if (!call.file || call.file->empty()) return ERROR_FILE_NOT_FOUND;
  if (!IsOpenVerb(call.verb)) return SE_ERR_NOASSOC;
  call.url = Target(*call.file);
  if (!call.url.isValid() || call.url.isEmpty()) return ERROR_FILE_NOT_FOUND;
  if (!gLaunchEnabled.load()) return kOpened;
  // The desktop's services belong to the GUI application.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return SE_ERR_NOASSOC;
  call.launched = true;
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

}  // namespace win
