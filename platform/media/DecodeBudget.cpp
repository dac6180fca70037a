/*
 * Estimates what a picture decode will hold in memory and makes decodes queue for a shared
 * allowance. A DecodeAdmission takes its bytes from the one Budget when built and gives the same
 * number back when destroyed, so the total balances even when a decode throws.
 */
#include "platform/media/DecodeBudget.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "platform/media/ImageHeader.h"
#include "platform/media/PictureGeometry.h"

namespace media {
namespace {

std::size_t PixelBytes(QSize size) {
  // Negative sides count as zero, as the cast would turn them into huge values; 1920 x 1080 gives
  // 8294400 bytes.
  return static_cast<std::size_t>(std::max(0, size.width())) * static_cast<std::size_t>(std::max(0, size.height())) * 4;
}

class Budget {
 public:
  static Budget& Instance() {
    static Budget budget;
    return budget;
  }

  void Admit(std::size_t bytes) {
    std::unique_lock<std::mutex> lock(mutex_);
    const std::uint64_t ticket = nextTicket_++;
    // A large request at the head holds back smaller ones behind it, so it cannot be starved. With
    // nothing in flight it passes whatever its size, or one above the budget would wait for ever.
    changed_.wait(lock, [&] {
      return ticket == serving_ && (inFlight_ == 0 || inFlight_ + bytes <= kDecodeBudgetBytes);
    });
    ++serving_;
    inFlight_ += bytes;
    changed_.notify_all();  // the next in line may fit too
  }

  void Release(std::size_t bytes) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      inFlight_ -= bytes;
    }
    // Wakes all waiters, because only the one whose ticket is being served can go on.
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t inFlight_ = 0;
  std::uint64_t nextTicket_ = 0;
  std::uint64_t serving_ = 0;
};

}  // namespace

std::size_t EstimateDecodeBytes(const std::string& format, const std::optional<QSize>& claimed,
                                std::uint64_t fileBytes, const ImageRequest& request) {
  const std::size_t file = static_cast<std::size_t>(std::min<std::uint64_t>(fileBytes, kMaxImageFileBytes));
  if (!claimed || claimed->isEmpty() || ExceedsDecodeLimits(*claimed))
    return file + static_cast<std::size_t>(kMaxImagePixels) * 4;  // refused early, or a size only the decoder finds
  const QSize bound = request.bound.expandedTo(QSize(1, 1));
  const QSize held = HeldSize(*claimed, bound, request.fit);
  QSize frame = *claimed;
  if (format == "jpeg_pipe" && request.fit == ImageFit::Within) {
    frame = JpegReducedSize(*claimed, ChooseJpegLowres(*claimed, held));
  }
  return file + PixelBytes(frame) + PixelBytes(held);
}

DecodeAdmission::DecodeAdmission(std::size_t bytes) : bytes_(bytes) { Budget::Instance().Admit(bytes_); }

DecodeAdmission::~DecodeAdmission() { Budget::Instance().Release(bytes_); }

}  // namespace media
