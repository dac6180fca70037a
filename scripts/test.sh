#!/usr/bin/env bash
# Builds Orvanta and runs every test suite (headless: Qt's offscreen
# platform and SDL's dummy audio driver).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$here/build" --output-on-failure -j"$(nproc)" --timeout 300
