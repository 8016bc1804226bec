#!/usr/bin/env bash
# Configures (once) and builds the project into out/ with every core.
# FW_BUILD_DIR names another build tree, FW_CMAKE_ARGS adds options to its
# first configuration and FW_JOBS limits the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
# Let the compiler cache serve any checkout of the project, wherever it lies.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Sources compiled against the shared precompiled header are cacheable only
# when the cache is told to trust the header's build.
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
# Every source reads the precompiled header (about 200 MB); the cache keeps
# the digests of the files it has read by their inode, so that it reads the
# header once, not once a source.
export CCACHE_INODECACHE=1
# A source the cache has not seen is compiled at once, not first run through
# the preprocessor to look it up (about a sixth of a cold build); the
# dependencies the compiler writes serve the next look-up.
export CCACHE_DEPEND=1
build="${FW_BUILD_DIR:-out}"
if [ ! -f "$build/build.ninja" ]; then
  # shellcheck disable=SC2086 # the options are meant to split
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${FW_CMAKE_ARGS:-}
fi
cmake --build "$build" --parallel "${FW_JOBS:-$(nproc)}" "$@"
