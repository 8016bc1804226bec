#!/usr/bin/env bash
# Configures (once) and builds the project into out/ with every core.
set -euo pipefail
cd "$(dirname "$0")/.."
# Let the compiler cache serve any checkout of the project, wherever it lies.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ ! -f out/build.ninja ]; then
  cmake -S . -B out -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build out --parallel "$(nproc)" "$@"
