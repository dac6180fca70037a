// The newest entry of the playback log, for the suites that check what a
// sound call or a player did.
#pragma once

#include <gtest/gtest.h>

#include "platform/audio/PlaybackLog.h"

namespace fixtures {

// A failure, and an empty record, when nothing has been logged.
inline audio::PlaybackRecord LastRecord() {
  const auto records = audio::PlaybackLog::Instance().Snapshot();
  EXPECT_FALSE(records.empty());
  return records.empty() ? audio::PlaybackRecord{} : records.back();
}

}  // namespace fixtures
