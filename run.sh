#!/usr/bin/env bash
# Installs what is missing, builds, and starts the designer. Arguments go to
# the program, e.g. ./run.sh --generate samples/hello/hello.fwp
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/configure.sh" --target formwrighter
# The toolkit needs a display even for batch runs; without one, a virtual
# display stands in.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a "$here/out/formwrighter" "$@"
fi
exec "$here/out/formwrighter" "$@"
