#!/usr/bin/env bash
# Configures (once) and builds the project into out/ with every core.
set -euo pipefail
cd "$(dirname "$0")/.."
# Let the compiler cache serve any checkout of the project, wherever it lies.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Sources compiled against the shared precompiled header are cacheable only
# when the cache is told to trust the header's build.
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
if [ ! -f out/build.ninja ]; then
  cmake -S . -B out -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build out --parallel "$(nproc)" "$@"
