#!/usr/bin/env bash
# Checks the test programs' compiler launcher (scripts/compile-batch.sh) with
# the compiler itself: a batch of two files that define the same helper is
# compiled file by file into one object that holds both files' code and
# names both files among its dependencies; a batch without a clash is one
# compilation; a file with a real error still fails its batch.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
launcher="$here/scripts/compile-batch.sh"
cxx="${CXX:-g++}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p src batches/test_x

fail() { echo "FAILED: $*"; exit 1; }

cat >src/first.cpp <<'EOF'
namespace { int Helper() { return 1; } }
int FirstValue() { return Helper(); }
EOF
cat >src/second.cpp <<'EOF'
namespace { int Helper() { return 2; } }
int SecondValue() { return Helper(); }
EOF
cat >src/broken.cpp <<'EOF'
int BrokenValue() { return undeclared; }
EOF
printf '#include "src/first.cpp"\n#include "src/second.cpp"\n' >batches/test_x/batch0.cpp

compile() {
  "$launcher" "$cxx" -I. -MD -MT "$1" -MF "$1.d" -o "$1" -c "$2"
}

compile clash.o batches/test_x/batch0.cpp 2>notes.txt || fail "a clashing batch did not compile"
grep -q "compiling them one by one" notes.txt || fail "the clash was not reported"
nm clash.o | grep -q FirstValue || fail "the first file's code is missing"
nm clash.o | grep -q SecondValue || fail "the second file's code is missing"
grep -q "src/first.cpp" clash.o.d || fail "the dependencies miss the first file"
grep -q "src/second.cpp" clash.o.d || fail "the dependencies miss the second file"
[ ! -e clash.o.parts ] || fail "the parts were left behind"

sed -i 's/int Helper() { return 2; }/int OtherHelper() { return 2; }/; s/return Helper();/return OtherHelper();/' src/second.cpp
compile together.o batches/test_x/batch0.cpp 2>notes.txt || fail "a batch without a clash did not compile"
if grep -q "one by one" notes.txt; then fail "a batch without a clash was compiled file by file"; fi
nm together.o | grep -q SecondValue || fail "the batch's object lacks its code"

printf '#include "src/first.cpp"\n#include "src/broken.cpp"\n' >batches/test_x/batch1.cpp
if compile broken.o batches/test_x/batch1.cpp 2>notes.txt; then fail "a file with an error compiled"; fi
grep -q "undeclared" notes.txt || fail "the error was not shown"
echo "passed"
