#!/usr/bin/env bash
# Builds Orvanta and starts it. Without a display, run it under xvfb-run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/build.sh"
exec "$here/build/Orvanta/orvanta"
