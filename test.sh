#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests, each test
# program on a virtual display of its own. A failing test fails the run:
# nothing is tried twice, so that a flaky test shows. ctest counts slots of
# half a core (cmake/TestSuites.cmake): two a core.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/configure.sh"
cd "$here/out"
exec ctest --output-on-failure --timeout 600 --parallel "$((2 * $(nproc)))" "$@"
