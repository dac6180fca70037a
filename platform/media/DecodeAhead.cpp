#include "platform/media/DecodeAhead.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/base/Exception.h"

namespace media {
namespace {

struct Job {
  enum class State { Queued, Running, Done, Taken };

  AheadFile file;
  std::mutex mutex;
  std::condition_variable done;
  State state = State::Queued;
  std::optional<FileIdentity> identity;  // set once the file was opened
  PreparedMedia prepared;
  std::exception_ptr error;
  std::size_t bytes = 0;

  bool Matches(const QString& path, const ImageRequest& picture) const {
    return file.path == path && file.picture.bound == picture.bound && file.picture.fit == picture.fit;
  }
};

class Ahead {
 public:
  static Ahead& Instance() {
    static Ahead ahead;
    return ahead;
  }

  void Prepare(const std::vector<AheadFile>& files) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const AheadFile& file : files) {
      if (Find(file.path, file.picture) != jobs_.end()) continue;
      auto job = std::make_shared<Job>();
      job->file = file;
      jobs_.push_back(job);
    }
    while (jobs_.size() > kMaxAheadEntries) Forget(jobs_.begin());
    StartWorkers();
    work_.notify_all();
  }

  void Drop() {
    std::lock_guard<std::mutex> lock(mutex_);
    while (!jobs_.empty()) Forget(jobs_.begin());
  }

  std::shared_ptr<Job> Take(const QString& path, const ImageRequest& picture) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = Find(path, picture);
    if (found == jobs_.end()) return nullptr;
    std::shared_ptr<Job> job = *found;
    Forget(found);
    return job;
  }

  // Runs the first queued job on the calling thread; false when none is queued.
  bool HelpOne() {
    std::shared_ptr<Job> queued;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queued = ClaimQueued();
    }
    if (!queued) return false;
    Execute(*queued);
    return true;
  }

  void Count(bool ready) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++(ready ? counters_.takenReady : counters_.loadedAfresh);
  }

  AheadCounters Counters() {
    std::lock_guard<std::mutex> lock(mutex_);
    AheadCounters counters = counters_;
    counters.heldEntries = jobs_.size();
    for (const auto& job : jobs_) {
      std::lock_guard<std::mutex> jobLock(job->mutex);
      if (job->state == Job::State::Done) ++counters.readyEntries;
    }
    counters.heldBytes = heldBytes_;
    return counters;
  }

 private:
  using Jobs = std::deque<std::shared_ptr<Job>>;

  Ahead() = default;
  ~Ahead() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      while (!jobs_.empty()) Forget(jobs_.begin());
    }
    work_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  // One worker a core, started with the first page (mutex_ held).
  void StartWorkers() {
    if (!workers_.empty()) return;
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
  }

  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (std::shared_ptr<Job> job = ClaimQueued()) {
        lock.unlock();
        Execute(*job);
        lock.lock();
      } else if (stopping_) {
        return;
      } else {
        work_.wait(lock);
      }
    }
  }

  // The first listed job that waits for a thread, now running (mutex_ held).
  std::shared_ptr<Job> ClaimQueued() {
    for (const auto& job : jobs_) {
      std::lock_guard<std::mutex> jobLock(job->mutex);
      if (job->state == Job::State::Queued) {
        job->state = Job::State::Running;
        return job;
      }
    }
    return nullptr;
  }

  Jobs::iterator Find(const QString& path, const ImageRequest& picture) {
    return std::find_if(jobs_.begin(), jobs_.end(), [&](const auto& job) { return job->Matches(path, picture); });
  }

  // Takes a job out of the list (mutex_ held); a queued one will not run,
  // a running one ends unseen.
  void Forget(Jobs::iterator at) {
    Job& job = **at;
    {
      std::lock_guard<std::mutex> jobLock(job.mutex);
      heldBytes_ -= job.bytes;
      job.bytes = 0;
      if (job.state == Job::State::Queued) job.state = Job::State::Taken;
    }
    jobs_.erase(at);
  }

  // Reads, probes and decodes a claimed job (mutex_ not held).
  void Execute(Job& job) {
    std::optional<FileIdentity> identity;
    PreparedMedia prepared;
    std::exception_ptr error;
    try {
      RegularFile file(job.file.path);
      identity = file.Identity();
      prepared = PrepareMedia(file, job.file.picture);
    } catch (...) {
      error = std::current_exception();
    }
    const std::size_t bytes = HeldBytes(prepared);
    std::lock_guard<std::mutex> lock(mutex_);
    {
      std::lock_guard<std::mutex> jobLock(job.mutex);
      job.identity = identity;
      job.prepared = std::move(prepared);
      job.error = error;
      job.state = Job::State::Done;
      // Counted only while the job is still listed: a forgotten one is released with its pixels.
      const bool listed = std::any_of(jobs_.begin(), jobs_.end(), [&](const auto& held) { return held.get() == &job; });
      if (listed) {
        job.bytes = bytes;
        heldBytes_ += bytes;
      }
    }
    job.done.notify_all();
    // Over the budget: the oldest ready results go first.
    for (auto at = jobs_.begin(); heldBytes_ > kMaxAheadBytes && at != jobs_.end();) {
      if ((*at)->bytes > 0) {
        Forget(at);
        at = jobs_.begin();
      } else {
        ++at;
      }
    }
  }

  std::mutex mutex_;
  Jobs jobs_;
  std::size_t heldBytes_ = 0;
  AheadCounters counters_;
  std::condition_variable work_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace

void PrepareAhead(const std::vector<AheadFile>& files) { Ahead::Instance().Prepare(files); }

void DropAhead() { Ahead::Instance().Drop(); }

LoadedMedia TakeOrLoad(const QString& path, const LoadRequest& request) {
  Ahead& ahead = Ahead::Instance();
  std::shared_ptr<Job> job = ahead.Take(path, request.picture);
  // Opened now: the identity at the moment of the write decides.
  RegularFile file(path);
  if (job) {
    std::unique_lock<std::mutex> lock(job->mutex);
    if (job->state == Job::State::Taken) {
      // It had not started: this thread does the work itself below.
    } else {
      // The writing thread works on the page too while its file decodes.
      while (job->state != Job::State::Done) {
        lock.unlock();
        const bool helped = ahead.HelpOne();
        lock.lock();
        if (!helped) job->done.wait(lock, [&] { return job->state == Job::State::Done; });
      }
      if (job->identity && *job->identity == file.Identity()) {
        job->state = Job::State::Taken;
        std::exception_ptr error = job->error;
        PreparedMedia prepared = std::move(job->prepared);
        lock.unlock();
        ahead.Count(true);
        if (error) std::rethrow_exception(error);
        return FinishLoad(std::move(prepared), request.frameBound, request.frameFit);
      }
    }
  }
  ahead.Count(false);
  return FinishLoad(PrepareMedia(file, request.picture), request.frameBound, request.frameFit);
}

AheadCounters Counters() { return Ahead::Instance().Counters(); }

}  // namespace media
