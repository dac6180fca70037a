#include "platform/media/MoviePlayback.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/media/FfmpegSupport.h"
#include "platform/media/LoadErrors.h"
#include "platform/media/PictureGeometry.h"
#include "platform/base/Exception.h"

namespace media {

namespace {

using namespace std::chrono_literals;

// The demuxer keeps this many video packets queued ahead of the presenter,
// and at least this much sound ahead of the channel.
constexpr std::size_t kAheadPackets = 32;
constexpr std::size_t kAheadSoundFrames = audio::kSampleRate / 2;
// The most video a queue may hold while it waits for sound that is stored far later in the file.
constexpr std::size_t kMostPacketBytes = 8u << 20;
// The channel starts once this much sound is queued (or the file has ended).
constexpr std::size_t kStartSoundFrames = audio::kSampleRate / 5;
// Sound timestamps that differ from the running count by less than this are taken as continuous.
constexpr double kSoundJitter = 0.02;
// A gap in the sound longer than this is not filled with silence.
constexpr double kLongestSoundGap = 2.0;
// Video packets decoded in Open without a picture before the movie counts as undecodable.
constexpr int kFirstFramePackets = 600;

// The frame as the panel shows it: fitted within the bound, or (own size)
// only its centre window of the bound's size, cut before converting so that
// a large frame is never converted whole.
QImage ShownFrame(FrameScaler& scaler, const AVFrame& frame, QSize native, QSize bound, ImageFit fit) {
  if (fit == ImageFit::Within || bound.isEmpty()) return scaler.Convert(frame, FitWithin(native, bound));
  const QSize held = HeldSize(native, bound, fit);
  if (held == native) return scaler.Convert(frame, native);
  FramePtr cut = RefFrame(frame);
  if (!cut) return {};
  // Shown pixels per coded one across: other than 1 for non-square pixels only.
  const double across = static_cast<double>(native.width()) / frame.width;
  const QSize coded(std::clamp(static_cast<int>(std::lround(held.width() / across)), 1, frame.width), held.height());
  const QRect window = CropToCentre(cut.get(), coded);
  const QSize converted(std::max(1, static_cast<int>(std::lround(cut->width * across))), cut->height);
  QImage picture = scaler.Convert(*cut, converted);
  if (picture.isNull()) return picture;
  const QRect shown =
      QRect(static_cast<int>(std::lround(window.left() * across)), window.top(), held.width(), held.height())
          .intersected(picture.rect());
  return shown == picture.rect() ? picture : picture.copy(shown);
}

std::chrono::duration<double> SecondsFor(double seconds) {
  return std::chrono::duration<double>(std::clamp(seconds, 0.001, 0.05));
}

}  // namespace

MoviePlayback::MoviePlayback(const std::string& path, QSize frameBound, ImageFit frameFit,
                             std::function<void()> onFrame)
    : onFrame_(std::move(onFrame)),
      fileLabel_(FileLabelOfBytes(path)),
      demuxer_(std::make_unique<MovieDemuxer>(path, fileLabel_)),
      clock_(nullptr),
      bound_(frameBound),
      fit_(frameFit) {
  const double start = demuxer_->StartSeconds();
  video_ = std::make_unique<VideoDecoder>(demuxer_->VideoStream(), start, fileLabel_);
  nativeSize_ = video_->NativeSize();
  duration_ = demuxer_->DurationSeconds();
  if (AVStream* stream = demuxer_->AudioStream()) {
    try {
      audio_ = std::make_unique<AudioDecoder>(stream, start, fileLabel_);
      audioStream_ = stream->index;
      channel_ = audio::AudioEngine::Instance().NewChannel();
      sound_ = std::make_shared<audio::QueueSource>();
    } catch (const Exception&) {
      // A sound track that cannot be decoded leaves the movie silent.
      audio_.reset();
      audioStream_ = -1;
    }
  }
  clock_ = MovieClock(channel_);
  clock_.Reset(0);
  DecodeFirstFrame();
  demuxThread_ = std::thread([this] {
    pthread_setname_np(pthread_self(), "movie-demuxer");
    DemuxLoop();
  });
  presentThread_ = std::thread([this] {
    pthread_setname_np(pthread_self(), "movie-presenter");
    PresentLoop();
  });
}

MoviePlayback::~MoviePlayback() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    quit_ = true;
  }
  wake_.notify_all();
  demuxThread_.join();
  presentThread_.join();
  if (channel_) channel_->Stop();
}

void MoviePlayback::DecodeFirstFrame() {
  FramePtr first;
  int videoPackets = 0;
  while (!first) {
    PacketPtr packet = demuxer_->Read();
    if (!packet) {
      // A short or damaged file: what the decoder still holds is all there is.
      if (audio_) {
        audio_->Decode(nullptr, [&](const float* s, std::size_t n, double t) { PushSound(sound_, s, n, t); });
        sound_->Finish();
      }
      demuxEnded_ = true;
      packets_.push_back({nullptr, segment_});
      video_->Send(nullptr);
      first = video_->Receive();
      break;
    }
    if (packet->stream_index == audioStream_) {
      audio_->Decode(packet.get(), [&](const float* s, std::size_t n, double t) { PushSound(sound_, s, n, t); });
      continue;
    }
    if (++videoPackets > kFirstFramePackets) break;
    bool accepted = video_->Send(packet.get());
    first = video_->Receive();
    if (!accepted && !first) break;
    if (!accepted) {
      // The decoder gave a picture before taking this packet: keep the packet for the presenter.
      packetBytes_ += static_cast<std::size_t>(packet->size);
      packets_.push_back({std::move(packet), segment_});
    }
  }
  if (!first) FailDamaged(fileLabel_, "no frame decodes");
  const double seconds = video_->FrameSeconds(*first);
  frame_ = ShownFrame(scaler_, *first, nativeSize_, bound_, fit_);
  if (frame_.isNull()) FailDamaged(fileLabel_, "the first frame cannot be converted");
  shownSeconds_ = seconds;
  lastFrameEnd_ = seconds + video_->FrameDuration();
  shownFrame_ = std::move(first);
}

void MoviePlayback::PushSound(const std::shared_ptr<audio::QueueSource>& sound, const float* samples,
                              std::size_t frames, double seconds) {
  if (!sound || frames == 0) return;
  const double rate = audio::kSampleRate;
  if (seconds < soundNext_ - kSoundJitter) {
    // Sound from before the position playback starts at (after a seek).
    const double skip = std::ceil((soundNext_ - seconds) * rate);
    if (skip >= static_cast<double>(frames)) return;
    samples += static_cast<std::size_t>(skip) * audio::kChannelCount;
    frames -= static_cast<std::size_t>(skip);
  } else if (seconds > soundNext_ + kSoundJitter && seconds - soundNext_ < kLongestSoundGap) {
    // A hole in the sound: silence keeps it in step with the pictures.
    std::vector<float> silence(static_cast<std::size_t>((seconds - soundNext_) * rate) * audio::kChannelCount, 0.0f);
    sound->Push(silence.data(), silence.size() / audio::kChannelCount);
    soundNext_ = seconds;
  }
  sound->Push(samples, frames);
  soundNext_ += static_cast<double>(frames) / rate;
}

// ---------------------------------------------------------------------------
// The calls of the owner's thread.

double MoviePlayback::PositionSeconds() {
  std::lock_guard<std::mutex> guard(lock_);
  if (atEnd_) return endSeconds_;
  if (request_) return *request_;
  const double now = std::max(clock_.Now(), 0.0);
  return duration_ > 0 ? std::min(now, duration_) : now;
}

bool MoviePlayback::Playing() const {
  std::lock_guard<std::mutex> guard(lock_);
  return playing_;
}

void MoviePlayback::Play() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (playing_) return;
    playing_ = true;
    if (atEnd_) {
      passes_ = 0;
      Request(0);
    } else if (clock_.Started()) {
      clock_.Resume();
    } else {
      StartClockWhenReady();
    }
  }
  wake_.notify_all();
}

void MoviePlayback::Pause() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    playing_ = false;
    clock_.Pause();
  }
  wake_.notify_all();
}

void MoviePlayback::Stop() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    playing_ = false;
    clock_.Pause();
    passes_ = 0;
    Request(0);
  }
  wake_.notify_all();
}

void MoviePlayback::Seek(double seconds) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    Request(seconds);
  }
  wake_.notify_all();
}

void MoviePlayback::Request(double seconds) {
  atEnd_ = false;
  finished_ = false;
  request_ = seconds;
}

void MoviePlayback::SetPlayCount(int count) {
  std::lock_guard<std::mutex> guard(lock_);
  playCount_ = count;
}

bool MoviePlayback::TakeFinished() { return finished_.exchange(false); }

QImage MoviePlayback::CurrentFrame() const {
  std::lock_guard<std::mutex> guard(lock_);
  return frame_;
}

void MoviePlayback::SetFrameBound(QSize bound, ImageFit fit) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (bound == bound_ && fit == fit_) return;
    bound_ = bound;
    fit_ = fit;
    ++boundSerial_;
  }
  wake_.notify_all();
}

// ---------------------------------------------------------------------------
// The demuxer thread.

bool MoviePlayback::WantsPackets() const {
  if (packetBytes_ >= kMostPacketBytes) return false;
  if (packets_.size() < kAheadPackets) return true;
  return sound_ && sound_->QueuedFrames() < kAheadSoundFrames;
}

std::chrono::duration<double> MoviePlayback::NextLook() const {
  // The presenter signals when it takes packets; the channel drains the sound
  // queue without a signal, so look again about when it runs low.
  if (!sound_) return 1s;
  const double above = static_cast<double>(sound_->QueuedFrames()) - static_cast<double>(kAheadSoundFrames);
  return std::chrono::duration<double>(std::clamp(above / audio::kSampleRate, 0.02, 0.25));
}

void MoviePlayback::DemuxLoop() {
  const auto pushSound = [this](const std::shared_ptr<audio::QueueSource>& sound) {
    return [this, sound](const float* s, std::size_t n, double t) { PushSound(sound, s, n, t); };
  };
  Lock lock(lock_);
  while (true) {
    wake_.wait_for(lock, NextLook(), [this] { return quit_ || request_ || (!demuxEnded_ && WantsPackets()); });
    if (quit_) return;
    if (request_) {
      StartSegment(lock, *request_);
      continue;
    }
    if (demuxEnded_ || !WantsPackets()) continue;
    const int segment = segment_;
    const std::shared_ptr<audio::QueueSource> sound = sound_;
    lock.unlock();
    PacketPtr packet = demuxer_->Read();
    const bool isSound = packet && packet->stream_index == audioStream_;
    if (isSound) audio_->Decode(packet.get(), pushSound(sound));
    if (!packet && audio_) audio_->Decode(nullptr, pushSound(sound));
    lock.lock();
    if (isSound || segment != segment_) continue;
    if (!packet) {
      demuxEnded_ = true;
      if (sound) sound->Finish();
    } else {
      packetBytes_ += static_cast<std::size_t>(packet->size);
    }
    packets_.push_back({std::move(packet), segment});
    wake_.notify_all();
  }
}

void MoviePlayback::StartSegment(Lock& lock, double seconds) {
  request_.reset();
  ++segment_;
  packets_.clear();
  packetBytes_ = 0;
  demuxEnded_ = false;
  segmentStart_ = seconds;
  clock_.Reset(seconds);
  if (sound_) sound_ = std::make_shared<audio::QueueSource>();
  soundNext_ = seconds;
  const int segment = segment_;
  wake_.notify_all();
  lock.unlock();
  const bool moved = demuxer_->Seek(seconds);
  if (audio_) audio_->Flush();
  lock.lock();
  if (!moved && segment == segment_) {
    // The file cannot go back: this pass ends where it is, and there is no next one.
    canLoop_ = false;
  }
}

// ---------------------------------------------------------------------------
// The presenter thread.

void MoviePlayback::StartClockWhenReady() {
  if (!playing_ || clock_.Started()) return;
  // A sound track that has stopped short must not hold the pictures back.
  const bool soundMissing = packets_.size() >= 4 * kAheadPackets || packetBytes_ >= kMostPacketBytes;
  if (sound_ && !demuxEnded_ && !soundMissing && sound_->QueuedFrames() < kStartSoundFrames) return;
  clock_.Start(sound_);
}

void MoviePlayback::PresentLoop() {
  int segment = 0;
  bool shownInSegment = true;  // Open has shown the first frame
  Lock lock(lock_);
  while (true) {
    wake_.wait(lock, [&] {
      return quit_ || segment_ != segment || !packets_.empty() || (!playing_ && BoundChanged());
    });
    if (quit_) return;
    if (segment_ != segment) {
      segment = segment_;
      shownInSegment = false;
      lock.unlock();
      video_->Flush();
      lock.lock();
      continue;
    }
    if (packets_.empty()) {
      Show(lock, *RefFrame(*shownFrame_), segment);
      continue;
    }
    QueuedPacket queued = std::move(packets_.front());
    packets_.pop_front();
    if (queued.packet) packetBytes_ -= static_cast<std::size_t>(queued.packet->size);
    wake_.notify_all();
    if (queued.segment != segment) continue;
    lock.unlock();
    bool current = true;
    while (current) {
      const bool accepted = video_->Send(queued.packet.get());
      while (current) {
        FramePtr frame = video_->Receive();
        if (!frame) break;
        lock.lock();
        current = Present(lock, std::move(frame), segment, shownInSegment);
        lock.unlock();
      }
      if (accepted) break;
    }
    lock.lock();
    if (current && !queued.packet) EndPass(lock, segment, shownInSegment);
  }
}

bool MoviePlayback::Present(Lock& lock, FramePtr frame, int segment, bool& shownInSegment) {
  const double seconds = video_->FrameSeconds(*frame);
  const double duration = video_->FrameDuration();
  if (quit_ || segment_ != segment) return false;
  lastFrameEnd_ = seconds + duration;
  if (seconds + duration / 2 < segmentStart_) {
    // Before the position playback starts at: kept in case nothing follows it.
    if (!shownInSegment) shownFrame_ = std::move(frame);
    return true;
  }
  if (shownInSegment) {
    while (true) {
      if (quit_ || segment_ != segment) return false;
      if (!playing_) {
        if (BoundChanged()) {
          if (!Show(lock, *RefFrame(*shownFrame_), segment)) return false;
          continue;
        }
        wake_.wait(lock);
        continue;
      }
      StartClockWhenReady();
      const double now = clock_.Now();
      if (clock_.Running() && now >= seconds) break;
      wake_.wait_for(lock, SecondsFor(seconds - now));
    }
    // Behind the clock: skip the picture, but show one now and then however late.
    const double now = clock_.Now();
    if (now > seconds + 2 * duration && now < shownSeconds_ + 0.2) return true;
  }
  shownInSegment = true;
  shownSeconds_ = seconds;
  return Show(lock, *frame, segment);
}

bool MoviePlayback::Show(Lock& lock, const AVFrame& frame, int segment) {
  const QSize bound = bound_;
  const ImageFit fit = fit_;
  const int boundSerial = boundSerial_;
  FramePtr kept = RefFrame(frame);
  lock.unlock();
  QImage picture = ShownFrame(scaler_, frame, nativeSize_, bound, fit);
  lock.lock();
  if (quit_ || segment_ != segment) return false;
  if (!picture.isNull()) frame_ = std::move(picture);
  if (kept) shownFrame_ = std::move(kept);
  shownBoundSerial_ = boundSerial;
  lock.unlock();
  onFrame_();
  lock.lock();
  return !quit_ && segment_ == segment;
}

void MoviePlayback::EndPass(Lock& lock, int segment, bool& shownInSegment) {
  // A seek beyond the last frame shows the last one.
  if (!shownInSegment && shownFrame_) {
    shownInSegment = true;
    if (!Show(lock, *RefFrame(*shownFrame_), segment)) return;
  }
  const double end = lastFrameEnd_;
  const double latest = std::max(end, duration_) + 1.0;
  while (true) {
    if (quit_ || segment_ != segment) return;
    if (!playing_) {
      wake_.wait(lock);
      continue;
    }
    StartClockWhenReady();
    const double now = clock_.Now();
    if (clock_.Running() && ((now >= end && !clock_.SoundPlaying()) || now >= latest)) break;
    wake_.wait_for(lock, 20ms);
  }
  ++passes_;
  if ((playCount_ == 0 || passes_ < playCount_) && canLoop_) {
    request_ = 0.0;
    wake_.notify_all();
    return;
  }
  playing_ = false;
  clock_.Pause();
  atEnd_ = true;
  endSeconds_ = duration_ > 0 ? duration_ : end;
  finished_ = true;
}

}  // namespace media
