#!/usr/bin/env bash
# Times what a newcomer's first `./test.sh` costs: a fresh clone of this
# checkout's last commit, an empty compiler cache, two pinned cores. Prints
# the build's and the tests' wall times apart, the total, the processor
# seconds spent and the test counts; exits with the test run's status.
#
#   scripts/measure-fresh.sh [commit]      # default HEAD
#
# FW_CORES names the cores to pin (default "0,1"); FW_KEEP=1 keeps the
# clone, its build tree and the cache. Run it on a quiet machine: the
# figures mean nothing while other builds share the cores.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
commit="${1:-HEAD}"
cores="${FW_CORES:-0,1}"
work="$(mktemp -d /tmp/fw-fresh.XXXXXX)"
log="$work/test.log"
if [ "${FW_KEEP:-0}" != 1 ]; then
  trap 'rm -rf "$work/clone" "$work/ccache"' EXIT
fi

git clone --quiet --no-local "$here" "$work/clone"
git -C "$work/clone" checkout --quiet --detach "$commit"
mkdir "$work/ccache"
export CCACHE_DIR="$work/ccache"

echo "commit $(git -C "$work/clone" rev-parse --short HEAD), cores $cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# The moment ctest starts ends the build: the set-up and the build come
# before it in test.sh, the test entries after.
start=$(date +%s.%N)
set +e
(
  cd "$work/clone"
  /usr/bin/time -f 'processor-seconds %U user %S system' -o "$work/time" \
    taskset -c "$cores" ./test.sh 2>&1
) | while IFS= read -r line; do
  case "$line" in
    "Test project "*) date +%s.%N >"$work/tests-started" ;;
  esac
  printf '%s\n' "$line"
done >"$log"
status=${PIPESTATUS[0]}
set -e
end=$(date +%s.%N)
tests_started="$(cat "$work/tests-started" 2>/dev/null || echo "$end")"

minutes() { awk -v s="$1" 'BEGIN { printf "%d min %d s", s / 60, s % 60 }'; }
build=$(awk -v a="$start" -v b="$tests_started" 'BEGIN { print b - a }')
tests=$(awk -v a="$tests_started" -v b="$end" 'BEGIN { print b - a }')
total=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
echo "build (set-up, configure, compile, link): $(minutes "$build")"
echo "tests: $(minutes "$tests")"
echo "total: $(minutes "$total")"
awk '/^processor-seconds/ { printf "processor-seconds: %.0f (%.0f user, %.0f system)\n", $2 + $4, $2, $4 }' "$work/time"
grep -E 'tests passed|tests failed out of' "$log" | tail -1 || echo "no test summary: the build failed"
grep -E '^\s+[0-9]+ - .*\((Failed|Timeout|Not Run|SEGFAULT|Subprocess aborted)\)' "$log" || true
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "log: $log"
exit "$status"
