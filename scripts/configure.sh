#!/usr/bin/env bash
# Configures (once) and builds the project into out/ with every core.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f out/build.ninja ]; then
  cmake -S . -B out -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build out --parallel "$(nproc)" "$@"
