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
#
# Parsing the toolkit's headers is nearly all of a check's time, and most
# headers read the same ones, so those are parsed once into precompiled
# headers. A header is checked with the largest of them all of whose files
# it reads itself when compiled alone: it then sees nothing it would not see
# on its own, only sooner, and still must include everything it uses.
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
    rm -rf "$stamps/pch"
    printf '%s' "$key" >"$stamps/.key"
  fi
fi

# The toolkit's and the standard library's headers shared by most of the program's
# headers, each level holding the one before.
levels=(
  "vector functional wx/string.h"
  "wx/arrstr.h wx/object.h"
  "wx/gdicmn.h wx/variant.h wx/colour.h"
  "wx/event.h"
  "wx/window.h wx/bitmap.h"
  "wx/dialog.h wx/panel.h"
)
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
logs="$scratch/logs"
if [ -n "$stamps" ]; then
  pch="$stamps/pch"
else
  pch="$scratch/pch"
fi
mkdir -p "$pch"
export pch logs

# The files a compilation of standard input reads, one a line, sorted.
reads() {
  # shellcheck disable=SC2086 # the toolkit's flags are meant to split
  "$cxx" -std=c++17 -M -x c++ -I"$here" $wxflags - | tr -s ' \\' '\n' | grep -v ':$' | grep . | sort -u
}
export -f reads

# Whether a level's precompiled header is there and none of its files is newer.
made() {
  local file
  [ -f "$pch/level$1.h.gch" ] && [ -f "$pch/level$1.reads" ] || return 1
  while read -r file; do
    [ -e "$file" ] && [ ! "$file" -nt "$pch/level$1.h.gch" ] || return 1
  done <"$pch/level$1.reads"
}

# Makes a level's precompiled header from its list of toolkit headers; the
# levels are made side by side.
make_level() {
  local i="$1" name
  shift
  for name in "$@"; do printf '#include <%s>\n' "$name"; done >"$pch/level$i.h"
  reads <"$pch/level$i.h" >"$pch/level$i.reads"
  # shellcheck disable=SC2086 # the toolkit's flags are meant to split
  "$cxx" -std=c++17 -x c++-header $wxflags "$pch/level$i.h" -o "$pch/level$i.h.gch"
}
export -f make_level

level=""
pending=()
for ((i = 0; i < ${#levels[@]}; i++)); do
  level="$level ${levels[i]}"
  made "$i" || pending+=("$i$level")
done
# The number and the names are meant to split in the shell xargs starts.
# shellcheck disable=SC2016
[ ${#pending[@]} -eq 0 ] ||
  printf '%s\0' "${pending[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'make_level $1' _
export pchlevels=${#levels[@]}

# The option that includes the largest precompiled level whose files all
# are among the files the header reads on its own; nothing when none is, or
# when the header does not even preprocess (its check then says why).
precompiled() {
  local own
  # shellcheck disable=SC2086 # the toolkit's flags are meant to split
  own="$(printf '#include "%s"\n' "$1" | "$cxx" -std=c++17 -M -x c++ -I"$here" $wxflags - 2>/dev/null)" || return 0
  # The rule's words but its target and the line ends are the files read.
  awk -v pch="$pch" -v levels="$pchlevels" '
    { for (i = 1; i <= NF; i++) if ($i != "\\" && $i !~ /:$/) own[$i] = 1 }
    END {
      for (l = 0; l < levels; l++) {
        list = pch "/level" l ".reads"
        all = 1
        while ((getline name <list) > 0) if (!(name in own)) all = 0
        close(list)
        if (all) best = pch "/level" l ".h"
      }
      if (best != "") printf "-include %s", best
    }' <<<"$own"
}
export -f precompiled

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
  local log="$logs/$1.log" depend=() first
  current "$1" && return 0
  first="$(precompiled "$1")"
  mkdir -p "${log%/*}"
  if [ -n "$stamps" ]; then
    mkdir -p "$stamps/${1%/*}"
    depend=(-MMD -MT stamp -MF "$stamps/$1.d.new")
  fi
  # Twice: the second inclusion must add nothing.
  # shellcheck disable=SC2086 # the toolkit's flags are meant to split
  if ! printf '#include "%s"\n#include "%s"\n' "$1" "$1" |
    "$cxx" -std=c++17 -fsyntax-only -x c++ -I"$here" $wxflags $first "${depend[@]}" - 2>"$log"; then
    echo "does not compile on its own: $1"
    head -5 "$log"
    rm -f "$log" "$stamps/$1.d" "$stamps/$1.d.new"
    return 1
  fi
  rm -f "$log"
  # The precompiled level is made again on every run; it is not the header's.
  if [ -n "$stamps" ]; then
    sed "s#[^ ]*$pch/[^ ]*##g" "$stamps/$1.d.new" >"$stamps/$1.d"
    rm -f "$stamps/$1.d.new"
  fi
}
export -f check

cd "$here"
folders=(base platform model framework codegen toolkit elements widgets richtext codeeditor editor build
         settings custom dialogs tools app)
existing=()
for folder in "${folders[@]}"; do [ -d "$folder" ] && existing+=("$folder"); done
# A few headers a shell; the run fails when one of them does not compile.
# shellcheck disable=SC2016 # expanded by the shell xargs starts
find "${existing[@]}" -name '*.h' | sort |
  xargs -r -n 4 -P "$jobs" bash -c 'failed=0; for header; do check "$header" || failed=1; done; exit $failed' _
