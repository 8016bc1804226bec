#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests under a
# virtual display. A failing test fails the run: nothing is tried twice, so
# that a flaky test shows.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/configure.sh"
cd "$here/out"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --output-on-failure --timeout 600 --parallel "$(nproc)" "$@"
