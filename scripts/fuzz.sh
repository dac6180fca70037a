#!/bin/sh
# Builds the media load fuzzer with clang and runs it for the given number
# of seconds (default 60), seeded with the fixtures:  scripts/fuzz.sh [seconds]
# Crashing inputs are written to build-fuzz/ as crash-*.
set -eu
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DORVANTA_FUZZ=ON >/dev/null
ninja -C "$build" media_load_fuzzer
corpus="$build/fuzz-corpus/media_load"
mkdir -p "$corpus"
cd "$build"
exec ./tests/fuzz/media_load_fuzzer -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  "$corpus" "$root/tests/fixtures/media"
