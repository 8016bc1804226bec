#!/usr/bin/env bash
# The compiler launcher of the batched targets (cmake/Batches.cmake): runs the
# compile command it is given. A batch of sources (out/batches/,
# out/tests/batches/) that does not compile as one translation unit, most
# often because two of its files define a helper of the same name, is
# compiled again file by file, and the objects
# are joined into the batch's object: a new file that clashes with its
# batch slows the build a little and says so, and never breaks it. A file
# with a real error fails as it would alone.
set -uo pipefail

source="" object="" depfile=""
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    -c) source="${args[i + 1]}" ;;
    -o) object="${args[i + 1]}" ;;
    -MF) depfile="${args[i + 1]}" ;;
  esac
done
case "$source" in
  batches/* | */batches/*) ;;
  *) exec "$@" ;;
esac

errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
if "$@" 2>"$errors"; then
  cat "$errors" >&2
  exit 0
fi
echo "note: the files of $source do not compile together; compiling them one by one" \
  "(name the clashing file in FW_SOURCES_ALONE, CMakeLists.txt, or FW_TESTS_ALONE, tests/CMakeLists.txt):" >&2
grep -m 3 'error:' "$errors" >&2

parts="$object.parts"
rm -rf "$parts"
mkdir -p "$parts"
objects=()
status=0
n=0
while IFS= read -r line; do
  n=$((n + 1))
  # Beside the batch, so that the include resolves as it does there.
  part="$(dirname "$source")/.$(basename "$source" .cpp).$n.cpp"
  printf '%s\n' "$line" >"$part.new"
  cmp -s "$part.new" "$part" && rm -f "$part.new" || mv -f "$part.new" "$part"
  command=()
  for ((i = 0; i < ${#args[@]}; i++)); do
    command+=("${args[i]}")
    case "${args[i]}" in
      -c) command+=("$part"); i=$((i + 1)) ;;
      -o) command+=("$parts/$n.o"); i=$((i + 1)) ;;
      -MF) command+=("$parts/$n.d"); i=$((i + 1)) ;;
    esac
  done
  "${command[@]}" || status=1
  objects+=("$parts/$n.o")
done < <(grep '^#include' "$source")
[ "$status" = 0 ] || exit 1

ld -r -o "$object" "${objects[@]}" || exit 1
if [ -n "$depfile" ]; then
  # One rule: the batch's object depends on what each of its files read.
  {
    printf '%s:' "$object"
    sed -e 's/^[^:]*://' -e 's/\\$//' "$parts"/*.d | tr '\n' ' '
    printf '\n'
  } >"$depfile"
fi
rm -rf "$parts"
