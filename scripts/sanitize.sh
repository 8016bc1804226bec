#!/usr/bin/env bash
# Builds everything with AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer into out-asan/ and runs the whole test suite,
# each test program on a virtual display of its own. Any report ends the program that made it with a
# failure, so a finding fails its test. Slow: not part of ./test.sh.
# FW_JOBS limits the parallel build and test jobs (default: every core);
# other arguments go to ctest, e.g. scripts/sanitize.sh -R Grid
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${FW_JOBS:-$(nproc)}"
FW_BUILD_DIR=out-asan FW_CMAKE_ARGS="-DFW_SANITIZE=ON" FW_JOBS="$jobs" "$here/scripts/configure.sh"

# intercept_tls_get_addr=0: the runtime would otherwise record the bounds of
# each thread's blocks of thread-local storage of loaded libraries, which it
# guesses from a header that today's C library no longer writes: a block
# that starts 16 bytes past a page boundary (as one of the web engine's
# does in its threads) gets bounds read from whatever lies before it, and
# the leak check, reading them at exit, ends in its own fault ("Tracer
# caught signal 11"). Without the guess those blocks are still scanned:
# the C library keeps them on the heap, listed in a table the thread's own
# storage points to. Leak detection itself stays on.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:exitcode=23:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=23"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"

cd "$here/out-asan"
# Two of ctest's slots make a core (cmake/TestSuites.cmake).
ctest --output-on-failure --parallel "$((2 * jobs))" --timeout 1800 "$@"
