/*
 * Keeps the playback records of the whole process in one locked list, of which Snapshot hands out
 * a copy.
 */
#include "platform/audio/PlaybackLog.h"

namespace audio {

PlaybackLog& PlaybackLog::Instance() {
  static PlaybackLog log;
  return log;
}

void PlaybackLog::Record(PlaybackRecord record) {
  // Taken before the lock, so it tells when the call came, not when it got its turn; a time set by
  // the caller is overwritten.
  record.time = std::chrono::steady_clock::now();
  std::lock_guard<std::mutex> guard(lock_);
  records_.push_back(std::move(record));
}

void PlaybackLog::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  records_.clear();
}

std::vector<PlaybackRecord> PlaybackLog::Snapshot() const {
  std::lock_guard<std::mutex> guard(lock_);
  return records_;
}

const char* ToString(CueOutcome outcome) {
  switch (outcome) {
    case CueOutcome::Played: return "played";
    case CueOutcome::DefaultTone: return "default tone";
    case CueOutcome::Silent: return "silent";
    case CueOutcome::Failed: return "failed";
  }
  return "?";
}

}  // namespace audio
