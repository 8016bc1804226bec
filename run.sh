#!/usr/bin/env bash
# Installs what is missing, builds, and starts the designer. Arguments go to
# the program, e.g. ./run.sh --generate samples/hello/hello.fwp
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/configure.sh" --target formwrighter
exec "$here/out/formwrighter" "$@"
