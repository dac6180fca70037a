// A movie being played. Two workers run it: the demuxer reads the file,
// decodes the sound into the queue that the movie's audio channel plays and
// queues the video packets; the presenter decodes them, waits for each
// frame's time on the movie's clock and converts the frame to the display
// size. Seeks, loops and stops restart both at a new position without the
// caller waiting on either. The newest picture is kept under the lock, and
// `onFrame` is called (from the presenter) each time it changes.
#pragma once

#include <QImage>
#include <QSize>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/AudioEngine.h"
#include "platform/media/MovieClock.h"
#include "platform/media/MovieDecoder.h"
#include "platform/media/TimedSession.h"

namespace media {

class MoviePlayback : public TimedSession {
 public:
  // Opens the movie and decodes its first frame before it returns; throws
  // Exception when the file holds no video that can be decoded.
  MoviePlayback(const std::string& path, QSize frameBound, ImageFit frameFit, std::function<void()> onFrame);
  ~MoviePlayback() override;  // stops and joins the workers

  double DurationSeconds() const override { return duration_; }
  double PositionSeconds() override;
  bool Playing() const override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  void Seek(double seconds) override;
  void SetPlayCount(int count) override;
  bool TakeFinished() override;

  QImage CurrentFrame() const override;
  QSize NativeSize() const override { return nativeSize_; }
  void SetFrameBound(QSize bound, ImageFit fit) override;

 private:
  // A queued video packet; a null packet marks the end of the file.
  struct QueuedPacket {
    PacketPtr packet;
    int segment;
  };
  using Lock = std::unique_lock<std::mutex>;

  void DecodeFirstFrame();
  void PushSound(const std::shared_ptr<audio::QueueSource>& sound, const float* samples, std::size_t frames,
                 double seconds);

  // Demuxer thread.
  void DemuxLoop();
  void StartSegment(Lock& lock, double seconds);
  bool WantsPackets() const;
  std::chrono::duration<double> NextLook() const;

  // Presenter thread.
  void PresentLoop();
  bool Present(Lock& lock, FramePtr frame, int segment, bool& shownInSegment);
  bool Show(Lock& lock, const AVFrame& frame, int segment);
  void EndPass(Lock& lock, int segment, bool& shownInSegment);
  bool BoundChanged() const { return shownFrame_ && shownBoundSerial_ != boundSerial_; }
  void StartClockWhenReady();
  void Request(double seconds);

  std::function<void()> onFrame_;
  std::string fileLabel_;                 // the file as messages name it
  std::unique_ptr<MovieDemuxer> demuxer_;
  std::unique_ptr<VideoDecoder> video_;   // presenter thread once running
  std::unique_ptr<AudioDecoder> audio_;   // demuxer thread once running; null for a silent movie
  int audioStream_ = -1;
  std::shared_ptr<audio::Channel> channel_;
  QSize nativeSize_;
  double duration_ = -1;
  FrameScaler scaler_;                    // presenter thread once running
  double soundNext_ = 0;                  // demuxer thread: the time of the next sound frame to queue

  mutable std::mutex lock_;
  std::condition_variable wake_;
  bool quit_ = false;
  bool playing_ = false;
  int playCount_ = 1;
  int passes_ = 0;
  bool atEnd_ = false;
  double endSeconds_ = 0;
  bool canLoop_ = true;
  std::optional<double> request_;         // a new position for the demuxer to start from
  int segment_ = 0;                       // counts the starts from a new position
  double segmentStart_ = 0;               // frames before it are decoded but not shown
  std::deque<QueuedPacket> packets_;
  std::size_t packetBytes_ = 0;
  bool demuxEnded_ = false;
  std::shared_ptr<audio::QueueSource> sound_;
  MovieClock clock_;
  QImage frame_;
  FramePtr shownFrame_;
  double shownSeconds_ = 0;
  double lastFrameEnd_ = 0;
  QSize bound_;
  ImageFit fit_;
  int boundSerial_ = 0;
  int shownBoundSerial_ = 0;
  std::atomic<bool> finished_{false};

  std::thread demuxThread_;
  std::thread presentThread_;
};

}  // namespace media
