/*
 * Drives one TimedSession, chosen by Open from the media kind, and turns its state into Qt
 * signals. While playing, a timer asks the session whether it has ended and reports the position.
 * A movie session also calls back for new frames, and that call is queued to the thread this
 * object lives in. Open sets the session before handing the object out, so the other methods use
 * it without a null check.
 */
#include "platform/media/TimedPlayback.h"

#include <QTimer>
#include <algorithm>
#include <atomic>

#include "platform/audio/SoundFont.h"
#include "platform/media/LoadErrors.h"
#include "platform/media/MediaCodecs.h"
#include "platform/media/MediaProbe.h"
#include "platform/media/RegularFile.h"
#include "platform/media/SoundPlayback.h"
#include "platform/base/Exception.h"
#include "platform/win/FileNameText.h"

namespace media {

namespace {
// How often the position is reported (and the end looked for) while playing.
constexpr int kProgressIntervalMs = 100;

// Tells a missing sound font from a damaged file once opening has failed. SoundFontPath is called
// only to see whether it throws; its result is dropped.
bool IsMidiWithoutSoundFont(const QString& path) {
  const FileBytes head = ReadFileHead(path, 4, 0);
  if (!HasMidiHeader(head.data(), head.size)) return false;
  try {
    audio::SoundFontPath();
    return false;
  } catch (const Exception&) {
    return true;
  }
}
}  // namespace

struct TimedPlayback::Impl {
  MediaKind kind = MediaKind::Unknown;
  std::unique_ptr<TimedSession> session;
  QTimer progress;
  // Set while a FrameReady is on its way to the owner's thread: frames that
  // arrive meanwhile join it rather than queue behind it.
  std::atomic<bool> frameNoticePending{false};
};

TimedPlayback::TimedPlayback() : impl_(std::make_unique<Impl>()) {
  impl_->progress.setInterval(kProgressIntervalMs);
  connect(&impl_->progress, &QTimer::timeout, this, [this] {
    // TakeFinished comes first because it may loop or stop a sound, so the position reported next
    // is the one after that step.
    const bool finished = impl_->session->TakeFinished();
    emit PositionChanged(impl_->session->PositionSeconds());
    if (finished) {
      impl_->progress.stop();
      emit Finished();
    }
  });
}

TimedPlayback::~TimedPlayback() {
  // The session's workers stop here, before the object they notify goes.
  impl_->session.reset();
}

std::unique_ptr<TimedPlayback> TimedPlayback::Open(const QString& path, MediaKind kind, QSize frameBound,
                                                   ImageFit frameFit) {
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<TimedPlayback> playback(new TimedPlayback());
  const std::string fileName = win::WideToFileName(path);
  // Plain pointers stay valid in the callback when the unique_ptr moves to the caller, since the
  // object itself does not move.
  TimedPlayback* self = playback.get();
  Impl* impl = playback->impl_.get();
  switch (kind) {
    case MediaKind::Movie:
      impl->session = Codecs().OpenMovie(fileName, frameBound, frameFit, [self, impl] {
        // exchange returns the old value, so of several frames in a burst only the first posts a
        // notice.
        if (impl->frameNoticePending.exchange(true)) return;
        QMetaObject::invokeMethod(
            self,
            [self, impl] {
              // Cleared before the signal: a frame arriving while the handlers run then posts a
              // new notice instead of being lost.
              impl->frameNoticePending = false;
              emit self->FrameReady();
            },
            Qt::QueuedConnection);
      });
      break;
    case MediaKind::Sound:
      try {
        impl->session = std::make_unique<SoundPlayback>(fileName);
      } catch (const Exception& error) {
        // The audio engine's text is for the log; the user is told the cause.
        if (IsMidiWithoutSoundFont(path)) throw Exception(SoundFontMissingMessage(FileLabel(path)));
        FailDamaged(FileLabel(path), error.Message());
      }
      break;
    default:
      throw Exception(UnknownKindMessage(FileLabel(path)));
  }
  impl->kind = kind;
  return playback;
}

MediaKind TimedPlayback::Kind() const { return impl_->kind; }

QImage TimedPlayback::CurrentFrame() const { return impl_->session->CurrentFrame(); }

QSize TimedPlayback::NativeSize() const { return impl_->session->NativeSize(); }

double TimedPlayback::DurationSeconds() const { return impl_->session->DurationSeconds(); }

double TimedPlayback::PositionSeconds() const { return impl_->session->PositionSeconds(); }

bool TimedPlayback::Playing() const { return impl_->session->Playing(); }

void TimedPlayback::Play() {
  impl_->session->Play();
  impl_->progress.start();
}

void TimedPlayback::Pause() {
  impl_->session->Pause();
  impl_->progress.stop();
  // The timer no longer reports, so the resting position is sent once here.
  emit PositionChanged(impl_->session->PositionSeconds());
}

void TimedPlayback::Stop() {
  impl_->session->Stop();
  impl_->progress.stop();
  emit PositionChanged(impl_->session->PositionSeconds());
}

void TimedPlayback::Seek(double seconds) {
  seconds = std::max(seconds, 0.0);
  // With a duration of 12.5, a seek to 20 goes to 12.5 and one to -3 goes to 0. An unknown
  // duration is negative and leaves only the lower limit.
  if (const double duration = impl_->session->DurationSeconds(); duration > 0) seconds = std::min(seconds, duration);
  impl_->session->Seek(seconds);
  emit PositionChanged(impl_->session->PositionSeconds());
}

// A negative count becomes 0 and so loops.
void TimedPlayback::SetPlayCount(int count) { impl_->session->SetPlayCount(std::max(count, 0)); }

void TimedPlayback::SetFrameBound(QSize bound, ImageFit fit) { impl_->session->SetFrameBound(bound, fit); }

}  // namespace media
