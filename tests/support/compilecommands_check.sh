#!/usr/bin/env bash
# The build tree's compile_commands.json lists every source the build
# compiles, each with its own entry, so that an editor finds the flags of
# any file the developer opens: no batch file (out/batches/,
# out/tests/batches/) stands in for its sources, every entry names a file
# that exists, and an entry's command compiles its file (tried on one source
# of the program's libraries and one of the tests).
#
#   compilecommands_check.sh SOURCE_DIR BUILD_DIR
#
# Sources are the ".cpp" files of the source tree but those the build does
# not compile itself: the sample projects' programs (samples/), and what the
# tests compile as generated or test programs (expected/ folders,
# tests/support/programs/).
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
build_dir="$(cd "$2" && pwd)"
json="$build_dir/compile_commands.json"
[ -f "$json" ] || { echo "FAILED: no $json"; exit 1; }

sources="$(mktemp)"
trap 'rm -f "$sources"' EXIT
(
  cd "$source_dir"
  find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name samples -print0 |
    while IFS= read -r -d '' folder; do
      # Build trees inside the source tree hold generated files only.
      [ -f "$folder/CMakeCache.txt" ] && continue
      find "$folder" -name '*.cpp' ! -path '*/expected/*' ! -path './tests/support/programs/*' -print
    done
) | sed "s|^\./|$source_dir/|" | sort >"$sources"
[ -s "$sources" ] || { echo "FAILED: no sources found under $source_dir"; exit 1; }

python3 - "$json" "$sources" "$build_dir" <<'PY'
import json, os, shlex, subprocess, sys

json_path, sources_path, build_dir = sys.argv[1:4]
entries = json.load(open(json_path))
# A file compiled for several targets (the precompiled header's source, a
# helper of several test programs) has an entry for each.
listed = {}
problems = []
for entry in entries:
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if "/batches/" in path:
        problems.append("a batch stands for its sources: " + path)
    if not os.path.isfile(path):
        problems.append("an entry names a file that is not there: " + path)
    listed[path] = entry
sources = [line.strip() for line in open(sources_path) if line.strip()]
missing = [s for s in sources if s not in listed]
for s in missing:
    problems.append("no entry: " + s)

# An entry's command, made to check the file only, compiles it.
def compiles(path):
    entry = listed[path]
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    if "-o" in words:
        at = words.index("-o")
        del words[at:at + 2]
    words.append("-fsyntax-only")
    run = subprocess.run(words, cwd=entry["directory"], capture_output=True, text=True)
    if run.returncode != 0:
        problems.append("the entry of %s does not compile it:\n%s" % (path, run.stderr[-3000:]))

tried = 0
for wanted in ("/base/", "/tests/"):
    candidates = sorted(s for s in sources if s in listed and wanted in s and "/tests/support/" not in s)
    if candidates:
        compiles(candidates[0])
        tried += 1

print("%d entries, %d sources, %d commands tried" % (len(entries), len(sources), tried))
if problems:
    print("FAILED:")
    print("\n".join(problems[:50]))
    sys.exit(1)
PY
