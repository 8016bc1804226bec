#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests under a
# virtual display. A failing test is not run again: a flaky test must show.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/configure.sh"
cd "$here/out"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
