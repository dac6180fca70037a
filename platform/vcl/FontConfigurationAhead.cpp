/*
 * Runs Fontconfig's initialisation on a background thread, which WaitForFontConfiguration joins; a
 * mutex guards the thread object shared by both functions.
 */
#include "platform/vcl/FontConfigurationAhead.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>

#include <mutex>
#include <thread>

namespace vcl {

namespace {

struct Reader {
  std::mutex mutex;
  std::thread thread;
  ~Reader() {
    // Destroying a std::thread that is still joinable would end the program.
    if (thread.joinable()) thread.join();
  }
};

Reader& TheReader() {
  static Reader reader;
  return reader;
}

}  // namespace

void ReadFontConfigurationAhead() {
  Reader& reader = TheReader();
  std::lock_guard<std::mutex> lock(reader.mutex);
  // A thread not yet joined means the reading was already started.
  if (reader.thread.joinable()) return;
  reader.thread = std::thread([] {
    pthread_setname_np(pthread_self(), "font-config");
    FcInit();
  });
}

void WaitForFontConfiguration() {
  Reader& reader = TheReader();
  std::lock_guard<std::mutex> lock(reader.mutex);
  if (reader.thread.joinable()) reader.thread.join();
}

}  // namespace vcl
