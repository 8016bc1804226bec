#!/usr/bin/env bash
# Compiles every header of the program on its own, without the shared
# precompiled header, so that each one includes what it uses and a file can
# include any of them first. Prints the headers that do not compile and
# exits 1 if there is one. FW_JOBS limits the parallel compilers.
#
# FW_HEADER_STAMPS names a folder where each header that passed leaves the
# list of files it read; a later run checks again only the headers one of
# whose files is newer than that list (or all of them when the compiler or
# its flags changed), so that a run after a small change takes seconds.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cxx="${CXX:-g++}"
jobs="${FW_JOBS:-$(nproc)}"
wxflags="$(wx-config --cxxflags)"
stamps="${FW_HEADER_STAMPS:-}"
export here cxx wxflags stamps

if [ -n "$stamps" ]; then
  mkdir -p "$stamps"
  key="$("$cxx" --version | head -1) $wxflags"
  if [ "$(cat "$stamps/.key" 2>/dev/null)" != "$key" ]; then
    find "$stamps" -name '*.d' -delete
    printf '%s' "$key" >"$stamps/.key"
  fi
fi

# Whether the header's stamp is there and no file it read is newer.
current() {
  local stamp="$stamps/$1.d" file
  [ -n "$stamps" ] && [ -f "$stamp" ] || return 1
  # The list is a make rule: "stamp: file file \" lines.
  for file in $(sed -e 's/^stamp://' -e 's/\\$//' "$stamp"); do
    [ "$file" -nt "$stamp" ] && return 1
    [ -e "$file" ] || return 1
  done
  return 0
}
export -f current

check() {
  local log depend=()
  current "$1" && return 0
  log="$(mktemp)"
  if [ -n "$stamps" ]; then
    mkdir -p "$stamps/$(dirname "$1")"
    depend=(-MMD -MT stamp -MF "$stamps/$1.d.new")
  fi
  # Twice: the second inclusion must add nothing.
  # shellcheck disable=SC2086 # the toolkit's flags are meant to split
  if ! printf '#include "%s"\n#include "%s"\n' "$1" "$1" |
    "$cxx" -std=c++17 -fsyntax-only -x c++ -I"$here" $wxflags "${depend[@]}" - 2>"$log"; then
    echo "does not compile on its own: $1"
    head -5 "$log"
    rm -f "$log" "$stamps/$1.d" "$stamps/$1.d.new"
    return 1
  fi
  rm -f "$log"
  [ -z "$stamps" ] || mv -f "$stamps/$1.d.new" "$stamps/$1.d"
}
export -f check

cd "$here"
folders=(base platform model framework codegen toolkit elements widgets richtext codeeditor editor build
         settings custom dialogs tools app)
existing=()
for folder in "${folders[@]}"; do [ -d "$folder" ] && existing+=("$folder"); done
find "${existing[@]}" -name '*.h' | sort | xargs -P "$jobs" -I{} bash -c 'check "$1"' _ {}
