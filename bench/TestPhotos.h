// Photo-like test pictures for the benchmarks: a test pattern with grain, so
// that it codes like a photograph, made with ffmpeg.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"

namespace bench {

// Writes a `width` x `height` picture to `path`: a JPEG at quality 3 when
// the name ends in ".jpg", else in the format the name says (RGB). Ends the
// program when ffmpeg cannot make it.
inline void MakeGrainyPhoto(const std::string& path, int width, int height) {
  const std::string source =
      "testsrc2=size=" + std::to_string(width) + "x" + std::to_string(height) + ":rate=1,noise=alls=16:allf=u";
  const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
  const std::string pixels = jpeg ? "yuvj420p" : "rgb24";
  std::vector<std::string> args = {"/usr/bin/ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi",
                                   "-i", source, "-frames:v", "1"};
  if (jpeg) args.insert(args.end(), {"-q:v", "3"});
  args.insert(args.end(), {"-pix_fmt", pixels, path});
  if (RunToEnd(args) < 0) {
    std::fprintf(stderr, "could not make the test picture %s with ffmpeg\n", path.c_str());
    std::exit(1);
  }
}

}  // namespace bench
