// Decode-ahead of a page: the files a page's panels are about to be given
// are read, probed and (pictures) decoded on worker threads, so that each
// panel's synchronous write takes a ready result.
//
// A result is taken only by a write of the same resolved path with the same
// picture request, and only when the file opened at the moment of the write
// is still the file the result was made from (device, inode, size,
// modification time to the nanosecond); otherwise the write loads afresh.
// Ready results are bounded in number and in bytes, and dropped when taken.
#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "platform/media/MediaLoad.h"

namespace media {

struct AheadFile {
  QString path;  // resolved
  ImageRequest picture;
};

// Queues the files (those already queued or ready for the same request are
// kept as they are).
void PrepareAhead(const std::vector<AheadFile>& files);

// Drops every queued and ready result.
void DropAhead();

// A panel's write: the ready result for `path` and `request.picture` when
// it is still the same file (waiting for it while it decodes), else a fresh
// load on this thread. Throws as LoadMedia does, or the error the result
// decoded ahead met.
LoadedMedia TakeOrLoad(const QString& path, const LoadRequest& request);

// What the decode-ahead has done since the process started, and holds now.
struct AheadCounters {
  int takenReady = 0;     // writes that took a result decoded ahead (or its error)
  int loadedAfresh = 0;   // writes that loaded on their own thread
  std::size_t heldEntries = 0;   // results held: queued, decoding or ready
  std::size_t readyEntries = 0;  // of those, the ready ones
  std::size_t heldBytes = 0;     // pixels of the ready ones
};
AheadCounters Counters();

// The bounds of what is held: two pages of 16 panels, and a byte budget for
// large panels.
constexpr std::size_t kMaxAheadEntries = 32;
constexpr std::size_t kMaxAheadBytes = std::size_t{96} << 20;

}  // namespace media
