#!/usr/bin/env bash
# Configures and builds Orvanta into build/ (the program's folder is build/Orvanta).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
ninja -C "$here/build"
