#!/bin/sh
# Runs a test program on an X server of its own, so that test programs
# running side by side never take each other's keyboard focus, activation,
# clicks or clipboard. The server picks a free display number itself and
# says which when it is ready, on a pipe read here: the read ends the moment
# it is said, or when the server ends without saying it. It does not reset
# when its last client leaves, since a program that looks for the display
# before it starts the toolkit would find it refusing for a moment.
# FW_SCREEN gives the screen's size and depth.
set -u
dir=$(mktemp -d) || exit 1
mkfifo "$dir/display" || exit 1
Xvfb -displayfd 3 -screen 0 "${FW_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$dir/display" >"$dir/server.log" 2>&1 &
server=$!
display=$(timeout 30 head -n 1 "$dir/display")
if [ -z "$display" ]; then
  echo "owndisplay: the X server did not start" >&2
  cat "$dir/server.log" >&2
  kill "$server" 2>/dev/null
  rm -rf "$dir"
  exit 1
fi
DISPLAY=":$display" "$@"
status=$?
# The server ends on TERM at once, or is ended.
kill "$server" 2>/dev/null
i=0
while kill -0 "$server" 2>/dev/null && [ $i -lt 500 ]; do
  sleep 0.01
  i=$((i + 1))
done
if kill -0 "$server" 2>/dev/null; then
  echo "owndisplay: the X server did not end on TERM" >&2
  kill -KILL "$server" 2>/dev/null
fi
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
