/*
 * Finds the SoundFont file for MIDI by trying the candidate names in order in one folder, either
 * the system's or the one set in its place.
 */
#include "platform/audio/SoundFont.h"

#include <filesystem>
#include <mutex>

#include "platform/base/Exception.h"

namespace audio {
namespace {

const char* const kSystemFolder = "/usr/share/sounds/sf2";
const char* const kCandidates[] = {"default-GM.sf2", "FluidR3_GM.sf2"};

std::mutex& Lock() {
  static std::mutex m;
  return m;
}
std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string SoundFontPath() {
  std::string folder;
  {
    std::lock_guard<std::mutex> guard(Lock());
    // Copied under the lock, so the file checks below run without holding it.
    folder = FolderOverride().empty() ? kSystemFolder : FolderOverride();
  }
  std::string tried;
  for (const char* name : kCandidates) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code ec;
    // With the error code, a folder that is missing or unreadable counts as not found instead of
    // throwing.
    if (std::filesystem::is_regular_file(path, ec)) return path.string();
    tried += (tried.empty() ? "" : " or ") + path.string();
  }
  throw Exception("No General MIDI SoundFont to play MIDI with: found neither " + tried);
}

void SetSoundFontFolderForTesting(const std::string& folder) {
  std::lock_guard<std::mutex> guard(Lock());
  FolderOverride() = folder;
}

}  // namespace audio
