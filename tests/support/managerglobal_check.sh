#!/usr/bin/env bash
# The application's project manager is reached through pmGetProjectManager()
# only in app/, the shell that makes it: every library below is handed its
# manager by whoever makes its frames, views and dialogs, or finds it
# through the documents it works on. Fails naming each call found in the
# sources outside app/ (the tests aside); the function's own declaration
# and definition do not count.
#
# With a folder argument, checks that tree; without one, first makes sure
# the check sees a call in a small tree of its own, then checks the sources
# this script belongs to.
set -euo pipefail

calls_outside_app() {
    local root="$1"
    (
        cd "$root"
        find . -mindepth 1 -maxdepth 1 -type d \
            ! -name app ! -name tests ! -name 'out' ! -name 'out-*' ! -name '.*' -print0 |
            xargs -0 -r grep -rnE --include='*.cpp' --include='*.h' --include='*.inl' \
                'pmGetProjectManager[[:space:]]*\(' |
            grep -vE 'pmProjectManager\*[[:space:]]+pmGetProjectManager\(\)' || true
    )
}

check() {
    local found
    found="$(calls_outside_app "$1")"
    if [ -n "$found" ]; then
        echo "pmGetProjectManager() called outside app/; hand the manager over instead:"
        echo "$found"
        return 1
    fi
}

if [ $# -gt 0 ]; then
    check "$1"
    exit
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/editor" "$work/tests/editor" "$work/framework"
cat >"$work/framework/projectmanager.h" <<'EOF'
pmProjectManager* pmGetProjectManager();
EOF
echo 'void Shell() { pmGetProjectManager()->CleanUp(); }' >"$work/app/shell.cpp"
echo 'TEST(A, B) { EXPECT_TRUE(pmGetProjectManager()); }' >"$work/tests/editor/a_test.cpp"
if ! check "$work" >/dev/null; then
    echo "FAILED: calls in app/ and tests/ or the declaration were counted"
    exit 1
fi
echo 'bool Tips() { return pmGetProjectManager ()->GetConfigBool("x", false); }' >"$work/editor/tips.cpp"
if check "$work" >/dev/null; then
    echo "FAILED: a call in editor/ went unseen"
    exit 1
fi

check "$(cd "$(dirname "$0")/../.." && pwd)"
