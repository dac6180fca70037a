/*
 * Finds the file for a sound name, tries to open it as a source, and gives the engine's shared
 * effect channel either that source, the default tone or silence. The outcome goes to the playback
 * log before a sound starts, so a call that waits for its sound to end is already logged while it
 * waits. Failures to resolve or open a file end in one place, where the flags choose the
 * substitute.
 */
#include "platform/win/SoundCall.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/base/Exception.h"
#include "platform/win/ProgramFolder.h"

namespace {

constexpr BOOL kTrue = 1;
constexpr BOOL kFalse = 0;

bool IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload makes a missing or unreadable path count as no file instead of
  // throwing.
  return std::filesystem::is_regular_file(path, ec);
}

// The file a sound name stands for; empty when a bare name is in neither folder.
std::string ResolveSoundName(const std::string& name) {
  // Returned unchecked: a missing file shows up when it is opened. An empty name has no "/", joins
  // to the folder itself, which is no regular file, and so resolves to nothing.
  if (name.find('/') != std::string::npos) return name;
  const std::filesystem::path inProgramFolder = std::filesystem::path(win::ProgramFolder()) / name;
  if (IsFile(inProgramFolder)) return inProgramFolder.string();
  std::error_code ec;
  const std::filesystem::path inCurrentDirectory = std::filesystem::current_path(ec) / name;
  // Without the ec test, a failed current_path would leave the bare relative name to be tried.
  if (!ec && IsFile(inCurrentDirectory)) return inCurrentDirectory.string();
  return {};
}

void WaitUntilPlayed(const audio::Channel& channel) {
  while (channel.Playing()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace

BOOL sndPlaySoundA(const char* sound, UINT flags) {
  audio::Channel& channel = audio::AudioEngine::Instance().EffectChannel();
  audio::PlaybackRecord record;
  record.what = audio::CueKind::Effect;
  record.flags = flags;
  record.channel = "effect";
  if (sound == nullptr) {
    channel.Stop();
    record.outcome = audio::CueOutcome::Silent;
    audio::PlaybackLog::Instance().Record(std::move(record));
    return kTrue;
  }
  record.path = sound;
  record.resolvedPath = ResolveSoundName(record.path);

  std::shared_ptr<audio::Source> source;
  if (!record.resolvedPath.empty()) {
    try {
      source = audio::OpenSoundFile(record.resolvedPath);
      record.outcome = audio::CueOutcome::Played;
    } catch (const Exception&) {
      // Not a sound that plays: the flags decide below.
    }
  }
  if (!source) {
    if (flags & SND_NODEFAULT) {
      record.outcome = audio::CueOutcome::Silent;
    } else {
      source = audio::DefaultTone();
      record.outcome = audio::CueOutcome::DefaultTone;
    }
  }
  // Read here because the next statement moves the record away.
  const bool played = record.outcome == audio::CueOutcome::Played;
  audio::PlaybackLog::Instance().Record(std::move(record));

  // Like the system's call, a new sound ends the one playing, even when it is silence.
  const bool sounds = source != nullptr;
  if (sounds) channel.Play(std::move(source));
  else channel.Stop();
  // SND_SYNC is 0 and cannot be tested as a bit, so a missing SND_ASYNC means wait. The default
  // tone is waited for too, though the call then returns FALSE.
  if (sounds && !(flags & SND_ASYNC)) WaitUntilPlayed(channel);
  return played ? kTrue : kFalse;
}
