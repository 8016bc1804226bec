#!/usr/bin/env bash
# Compiles every header of the program on its own, without the shared
# precompiled header, so that each one includes what it uses and a file can
# include any of them first. Prints the headers that do not compile and
# exits 1 if there is one. FW_JOBS limits the parallel compilers.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cxx="${CXX:-g++}"
jobs="${FW_JOBS:-$(nproc)}"
wxflags="$(wx-config --cxxflags)"
export here cxx wxflags

check() {
  local log
  log="$(mktemp)"
  # Twice: the second inclusion must add nothing.
  # shellcheck disable=SC2086 # the toolkit's flags are meant to split
  if ! printf '#include "%s"\n#include "%s"\n' "$1" "$1" |
    "$cxx" -std=c++17 -fsyntax-only -x c++ -I"$here" $wxflags - 2>"$log"; then
    echo "does not compile on its own: $1"
    head -5 "$log"
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}
export -f check

cd "$here"
folders=(base platform model framework codegen toolkit elements widgets richtext codeeditor editor build
         settings custom dialogs tools app)
existing=()
for folder in "${folders[@]}"; do [ -d "$folder" ] && existing+=("$folder"); done
find "${existing[@]}" -name '*.h' | sort | xargs -P "$jobs" -I{} bash -c 'check "$1"' _ {}
