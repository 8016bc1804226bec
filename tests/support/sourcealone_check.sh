#!/usr/bin/env bash
# Every source of the program's libraries compiles on its own, as it does
# when it is compiled outside its batch (cmake/Batches.cmake): a file that
# uses what only a batch neighbour's include declares builds in its batch
# and breaks the day a new file moves it to another one, or in a build with
# -DFW_BATCHES=OFF. Each source is checked with its own entry of the build
# tree's compile_commands.json (its batch's flags and the shared
# precompiled header), syntax only.
#
#   sourcealone_check.sh SOURCE_DIR BUILD_DIR
#
# FW_JOBS limits the parallel compilers (2 by default). FW_SOURCE_STAMPS
# names a folder where each source that passed leaves the list of files it
# read and its command; a later run checks again only the sources whose
# command changed or one of whose files is newer than that list.
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
build_dir="$(cd "$2" && pwd)"
json="$build_dir/compile_commands.json"
[ -f "$json" ] || { echo "FAILED: no $json"; exit 1; }

python3 - "$json" "$source_dir" "${FW_JOBS:-2}" "${FW_SOURCE_STAMPS:-}" <<'PY'
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

json_path, source_dir, jobs, stamps = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
# The compilers run in the build tree: the stamps' folder is named whole.
stamps = os.path.abspath(stamps) if stamps else ""
# The program's libraries: every top folder but the tests, the benchmarks
# and the sample projects, whose sources are no part of the program.
skipped = ("tests", "benchmarks", "samples")
entries = {}
for entry in json.load(open(json_path)):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    relative = os.path.relpath(path, source_dir)
    if relative.startswith("..") or relative.split(os.sep)[0] in skipped or not relative.endswith(".cpp"):
        continue
    if relative.startswith("pch" + os.sep):
        continue
    entries[relative] = entry

def words_of(entry):
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    if "-o" in words:
        at = words.index("-o")
        del words[at:at + 2]
    return words + ["-fsyntax-only"]

# Whether the source's stamp is there, for the same command, and none of
# the files it read is newer.
def current(relative, words):
    if not stamps:
        return False
    depends, command = os.path.join(stamps, relative + ".d"), os.path.join(stamps, relative + ".cmd")
    try:
        if open(command).read() != " ".join(words):
            return False
        made = os.path.getmtime(depends)
        files = open(depends).read().replace("\\\n", " ").split()[1:]
    except OSError:
        return False
    return all(os.path.exists(f) and os.path.getmtime(f) <= made for f in files)

def check(relative):
    entry = entries[relative]
    words = words_of(entry)
    if current(relative, words):
        return None
    extra = []
    if stamps:
        os.makedirs(os.path.dirname(os.path.join(stamps, relative)), exist_ok=True)
        extra = ["-MMD", "-MT", "stamp", "-MF", os.path.join(stamps, relative + ".d.new")]
    run = subprocess.run(words + extra, cwd=entry["directory"], capture_output=True, text=True)
    if run.returncode != 0:
        return "does not compile on its own: %s\n%s" % (relative, run.stderr[-2000:])
    if stamps:
        os.replace(os.path.join(stamps, relative + ".d.new"), os.path.join(stamps, relative + ".d"))
        with open(os.path.join(stamps, relative + ".cmd"), "w") as out:
            out.write(" ".join(words))
    return None

sources = sorted(entries)
if not sources:
    print("FAILED: no sources of the program in " + json_path)
    sys.exit(1)
with ThreadPoolExecutor(max(1, jobs)) as pool:
    problems = [p for p in pool.map(check, sources) if p]
print("%d sources checked" % len(sources))
if problems:
    print("FAILED:")
    print("\n".join(problems))
    sys.exit(1)
PY
