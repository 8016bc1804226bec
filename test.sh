#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests under a
# virtual display. Tests that fail are run once more on their own, so that a
# fault is told from a flaky test: a test that passes the second time is
# named as flaky at the end (and must be mended), one that fails again fails
# the run.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/configure.sh"
cd "$here/out"
run_tests() {
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --output-on-failure --timeout 600 "$@"
}
if run_tests --parallel "$(nproc)" "$@"; then
  exit 0
fi
failed="$(cat Testing/Temporary/LastTestsFailed.log 2>/dev/null || true)"
echo "Running the failed tests once more, one at a time:" >&2
if run_tests --rerun-failed; then
  echo "FLAKY: these tests failed once and passed on their own:" >&2
  echo "$failed" >&2
  exit 0
fi
exit 1
