// Processor time of playing a 640 x 480 MPEG-1 movie with sound in real
// time through TimedPlayback at its own size, against the processor time of
// `ffmpeg -i movie -f null -` decoding the same file, measured side by side
// in one run. The movie is made by the ffmpeg program in a temporary folder.
// Reported counters: cpu_ratio (playback / ffmpeg; the target is at most
// 1.3), the two processor times, the frames shown against the frames the
// movie holds, and the wall time against the movie's length. A first run
// plays the same pictures without sound, before anything starts the audio
// engine, so the two runs tell the video path's share from the sound's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "platform/audio/CodecModule.h"
#include "platform/media/TimedPlayback.h"

namespace {

constexpr double kMovieSeconds = 10.0;
constexpr int kFramesPerSecond = 25;

bool MakeMovie(const std::string& movie, bool withSound) {
  const std::string seconds = std::to_string(kMovieSeconds);
  std::vector<std::string> args = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi",
                                   "-i",
                                   "testsrc2=size=640x480:rate=" + std::to_string(kFramesPerSecond) +
                                       ":duration=" + seconds};
  if (withSound) {
    args.insert(args.end(), {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=" + seconds,
                             "-c:a", "mp2", "-b:a", "192k", "-ac", "2"});
  }
  args.insert(args.end(), {"-c:v", "mpeg1video", "-b:v", "2500k", "-f", "mpeg", movie});
  return bench::RunToEnd(args) >= 0;
}

struct PlaybackRun {
  double processorSeconds = 0;
  double wallSeconds = 0;
  int framesShown = 0;
  bool finished = false;
};

PlaybackRun PlayThrough(const std::string& movie) {
  PlaybackRun run;
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  const auto start = std::chrono::steady_clock::now();
  {
    auto playback = media::TimedPlayback::Open(QString::fromStdString(movie), media::MediaKind::Movie, QSize(640, 480));
    QEventLoop loop;
    QObject::connect(playback.get(), &media::TimedPlayback::FrameReady, [&] {
      // The picture a panel would paint.
      benchmark::DoNotOptimize(playback->CurrentFrame().constBits());
      ++run.framesShown;
    });
    QObject::connect(playback.get(), &media::TimedPlayback::Finished, [&] {
      run.finished = true;
      loop.quit();
    });
    QTimer::singleShot(static_cast<int>((kMovieSeconds + 10) * 1000), &loop, &QEventLoop::quit);
    playback->Play();
    loop.exec();
  }
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  getrusage(RUSAGE_SELF, &after);
  run.processorSeconds = bench::ProcessorSeconds(after) - bench::ProcessorSeconds(before);
  return run;
}

void BM_MpegPlaybackAgainstFfmpeg(benchmark::State& state) {
  QTemporaryDir folder;
  const bool withSound = state.range(0) != 0;
  const std::string movie = folder.filePath("movie.mpg").toStdString();
  if (!folder.isValid() || !MakeMovie(movie, withSound)) {
    state.SkipWithError("the ffmpeg program could not make the test movie");
    return;
  }
  for (auto _ : state) {
    const double ffmpegSeconds =
        bench::RunToEnd({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-i", movie, "-f", "null", "-"});
    if (ffmpegSeconds <= 0) {
      state.SkipWithError("ffmpeg -f null failed");
      return;
    }
    const PlaybackRun run = PlayThrough(movie);
    state.SetIterationTime(run.wallSeconds);
    state.counters["cpu_ratio"] = run.processorSeconds / ffmpegSeconds;
    state.counters["playback_cpu_s"] = run.processorSeconds;
    state.counters["ffmpeg_cpu_s"] = ffmpegSeconds;
    state.counters["frames_shown"] = run.framesShown;
    state.counters["frames_expected"] = kMovieSeconds * kFramesPerSecond;
    state.counters["wall_s"] = run.wallSeconds;
    state.counters["movie_s"] = kMovieSeconds;
    state.counters["finished"] = run.finished ? 1 : 0;
    std::printf("%s: playback %.3f s of processor time, ffmpeg -f null %.3f s: ratio %.2f (target <= 1.3); "
                "%d of %d frames shown in %.2f s for a %.1f s movie%s\n",
                withSound ? "with sound" : "without sound", run.processorSeconds, ffmpegSeconds, run.processorSeconds / ffmpegSeconds, run.framesShown,
                static_cast<int>(kMovieSeconds * kFramesPerSecond), run.wallSeconds, kMovieSeconds,
                run.finished ? "" : " (did not finish)");
  }
}
BENCHMARK(BM_MpegPlaybackAgainstFfmpeg)->ArgName("sound")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The program loads its decoders at start-up; playback is measured without that load.
  audio::codec_module::WaitForLoad();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
