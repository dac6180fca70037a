// A record of every sound the program asked for: each click effect of the
// sound call and each voice of the MCI player, with what became of it.
// Always on; tests read it to tell what was played.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace audio {

enum class CueKind { Effect, Voice };
enum class CueOutcome {
  Played,       // the file plays
  DefaultTone,  // the file could not be played; the default tone plays instead
  Silent,       // nothing plays (a file that could not be played, or a stop)
  Failed,       // the file could not be opened or played; the caller was told, or not, as its API says
};

struct PlaybackRecord {
  CueKind what = CueKind::Effect;
  std::string path;          // as the caller passed it
  std::string resolvedPath;  // the file looked up from it; empty when none was found
  unsigned flags = 0;        // the sound call's flags; 0 for a voice
  CueOutcome outcome = CueOutcome::Silent;
  std::string channel;       // "effect" or "voice"
  std::chrono::steady_clock::time_point time;
};

class PlaybackLog {
 public:
  static PlaybackLog& Instance();

  // Stamps the record with the steady clock's time and appends it.
  void Record(PlaybackRecord record);
  void Clear();
  std::vector<PlaybackRecord> Snapshot() const;

 private:
  mutable std::mutex lock_;
  std::vector<PlaybackRecord> records_;
};

const char* ToString(CueOutcome outcome);

}  // namespace audio
