#include "platform/audio/CodecModule.h"

#include <dlfcn.h>
#include <pthread.h>

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace audio::codec_module {
namespace {

struct State {
  std::mutex lock;
  std::condition_variable_any changed;  // at the start and at the end of the load
  bool started = false;
  bool held = false;
  bool finished = false;
  void* handle = nullptr;
  std::string error;
};

// Never destroyed: the loader and the threads that wait for it may still
// be at work while the program's static objects go at exit.
State& TheState() {
  static State& state = *new State;
  return state;
}

// The module lies beside the library (or program) that holds this code.
std::string ModulePath() {
  Dl_info info{};
  std::string folder;
  if (dladdr(reinterpret_cast<void*>(&StartLoading), &info) && info.dli_fname) {
    const std::string self = info.dli_fname;
    const auto slash = self.find_last_of('/');
    if (slash != std::string::npos) folder = self.substr(0, slash + 1);
  }
  return folder + "liborvanta_codecs.so";
}

void Load() {
  pthread_setname_np(pthread_self(), "codec-loader");
  State& s = TheState();
  const std::string path = ModulePath();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  std::string error;
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : "cannot load " + path;
  }
  {
    std::lock_guard<std::mutex> guard(s.lock);
    s.handle = handle;
    s.error = error;
    s.finished = true;
  }
  s.changed.notify_all();
}

// With the state's lock held.
void StartLocked(State& s) {
  if (s.started) return;
  s.started = true;
  std::thread(Load).detach();
  s.changed.notify_all();
}

}  // namespace

void StartLoading() {
  State& s = TheState();
  std::lock_guard<std::mutex> guard(s.lock);
  StartLocked(s);
}

void HoldBackgroundLoading() {
  State& s = TheState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.started) s.held = true;
}

bool WaitForLoad(std::stop_token stop) {
  State& s = TheState();
  std::unique_lock<std::mutex> guard(s.lock);
  if (!s.held) StartLocked(s);
  if (!s.changed.wait(guard, stop, [&] { return s.started; })) return false;
  s.changed.wait(guard, [&] { return s.finished; });
  return true;
}

void* Symbol(const char* name) {
  StartLoading();
  WaitForLoad();
  State& s = TheState();
  std::lock_guard<std::mutex> guard(s.lock);
  return s.handle ? dlsym(s.handle, name) : nullptr;
}

std::string LoadError() {
  State& s = TheState();
  std::lock_guard<std::mutex> guard(s.lock);
  return s.error;
}

}  // namespace audio::codec_module
