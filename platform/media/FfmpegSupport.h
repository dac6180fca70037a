// Small helpers shared by the code that calls FFmpeg.
#pragma once

#include <string>

namespace media {

// Keeps FFmpeg's own log quiet (damaged files are reported by our errors).
void QuietFfmpegLog();

// FFmpeg's text for an error code.
std::string FfmpegErrorText(int error);

}  // namespace media
