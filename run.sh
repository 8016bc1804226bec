#!/usr/bin/env bash
# Installs what is missing, builds, and starts the designer. Arguments go to
# the program, e.g. ./run.sh --generate samples/hello/hello.fwp
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/configure.sh" --target formwrighter

# A batch run (-g, -r or -m with a project file) needs no display; the
# designer window does, and without one a virtual display stands in.
batch=0 project=0 value=0
for argument in "$@"; do
  if [ "$value" = 1 ]; then value=0; continue; fi
  case "$argument" in
    --generate|--resource|--makefiles) batch=1 ;;
    --write|--custom-controls) value=1 ;;
    --*) ;;
    -?*)
      # Short switches may come together; -w and -c take the rest of the
      # word or the next one.
      letters="${argument#-}"
      while [ -n "$letters" ]; do
        letter="${letters:0:1}" letters="${letters:1}"
        case "$letter" in
          g|r|m) batch=1 ;;
          w|c) [ -z "$letters" ] && value=1; letters="" ;;
        esac
      done
      ;;
    *) project=1 ;;
  esac
done
if [ "$batch$project" != 11 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
  command -v xvfb-run >/dev/null; then
  exec xvfb-run -a "$here/out/formwrighter" "$@"
fi
exec "$here/out/formwrighter" "$@"
