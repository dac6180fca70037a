/*
 * Plays one sound file per player on a voice channel that all players share. Open loads the
 * source, Play hands it to the channel, and voiceOwner records whose voice it is, so that stopping
 * or destroying one player leaves another's voice alone.
 */
#include "platform/vcl/MediaPlayer.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/PlaybackLog.h"
#include "platform/base/Exception.h"

namespace {

// The player whose voice the voice channel plays (the last one to Play).
std::atomic<const TMediaPlayer*> voiceOwner{nullptr};

audio::Channel& VoiceChannel() { return audio::AudioEngine::Instance().VoiceChannel(); }

void Log(const std::string& path, audio::CueOutcome outcome) {
  audio::PlaybackRecord record;
  record.what = audio::CueKind::Voice;
  record.path = path;
  record.resolvedPath = path;
  record.outcome = outcome;
  record.channel = "voice";
  audio::PlaybackLog::Instance().Record(std::move(record));
}

}  // namespace

TMediaPlayer::TMediaPlayer(TComponent* owner) : TComponent(owner) {}

TMediaPlayer::~TMediaPlayer() { Close(); }

bool TMediaPlayer::OwnsVoice() const { return voiceOwner.load() == this; }

void TMediaPlayer::StopOwnVoice() {
  if (!OwnsVoice()) return;
  VoiceChannel().Stop();
  voiceOwner.store(nullptr);
}

void TMediaPlayer::Open() {
  // Closing first means a failed open leaves no source behind; a later Play then logs a failure
  // and returns.
  Close();
  try {
    source_ = audio::OpenSoundFile(fileName_);
  } catch (const Exception& e) {
    Log(fileName_, audio::CueOutcome::Failed);
    throw Exception("The media player cannot open \"" + fileName_ + "\": " + e.Message());
  }
}

void TMediaPlayer::Play() {
  if (!source_) {
    Log(fileName_, audio::CueOutcome::Failed);
    return;
  }
  // Another player's voice still sounding is cut off, as one device closes for the next.
  voiceOwner.store(this);
  VoiceChannel().Play(source_);
  Log(fileName_, audio::CueOutcome::Played);
  // Blocks the calling thread, checking every 5 ms, until the voice ends or ownership passes to
  // another player or is cleared by a stop.
  if (wait_) {
    while (OwnsVoice() && VoiceChannel().Playing()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void TMediaPlayer::Stop() { StopOwnVoice(); }

void TMediaPlayer::Close() {
  StopOwnVoice();
  source_.reset();
}
