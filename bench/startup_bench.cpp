// Start-up time: from the process start to the title window shown, against
// two yardsticks, measured side by side in one run (the programs are started
// in turns): a bare Qt program that shows one empty window, and one whose
// window paints a line of Japanese text in the IPA font, as every window
// with text pays for its font set-up. Prints both ratios; never fails.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Starts the program and returns the seconds until it reports its window shown.
double SecondsToShown(const std::string& program) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return -1;
  }
  char buf[16] = {};
  const ssize_t n = read(out[0], buf, sizeof buf - 1);
  const auto shown = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (n <= 0 || std::string(buf).rfind("shown", 0) != 0) return -1;
  return std::chrono::duration<double>(shown - start).count();
}

std::string ProbeDir() {
  char exe[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string path(exe, n > 0 ? static_cast<size_t>(n) : 0);
  return path.substr(0, path.find_last_of('/') + 1);
}

std::vector<double> g_bare, g_text, g_orvanta;

// The three run in turns, so that all see the same machine.
void BM_StartupInTurns(benchmark::State& state) {
  const std::string bare = ProbeDir() + "bare_window_probe";
  const std::string text = ProbeDir() + "japanese_text_probe";
  const std::string orvanta = ProbeDir() + "orvanta_startup_probe";
  for (auto _ : state) {
    const double b = SecondsToShown(bare);
    const double t = SecondsToShown(text);
    const double o = SecondsToShown(orvanta);
    if (b < 0 || t < 0 || o < 0) {
      state.SkipWithError("a probe did not report its window");
      return;
    }
    g_bare.push_back(b);
    g_text.push_back(t);
    g_orvanta.push_back(o);
    state.SetIterationTime(o);
  }
}
BENCHMARK(BM_StartupInTurns)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double bare = Median(g_bare), text = Median(g_text), orvanta = Median(g_orvanta);
  if (bare > 0 && text > 0)
    std::printf("start-up to the window shown (median of %zu): bare Qt window %.1f ms, Qt window with Japanese text "
                "%.1f ms, Orvanta title window %.1f ms; ratio to the bare window %.2f (target at most 2.0), "
                "to the text window %.2f (target at most 1.5)\n",
                g_bare.size(), bare * 1000, text * 1000, orvanta * 1000, orvanta / bare, orvanta / text);
  return 0;
}
