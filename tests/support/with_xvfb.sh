#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb of 1280x1024x24, started and stopped here.
# The server keeps its screen in a file (XWD), named to the command by XVFB_SCREEN_FILE, so
# that a test can read the screen without asking the server.
# Usage: with_xvfb.sh command [args...]
# Many of these start side by side under ctest; a server that announced its display and then
# did not answer (or died) is replaced, so a race between servers does not fail a test.
set -u
tmp=$(mktemp -d)
# In memory where there is a memory file system: the server writes the file at every frame.
screen_dir=$(mktemp -d /dev/shm/with_xvfb-XXXXXX 2>/dev/null || mktemp -d)
xvfb_pid=""

start_server() {
  : >"$tmp/display"
  # -noreset: by default the server resets whenever its last client leaves (the readiness check,
  # a screenshot tool), and a program connecting during that reset is refused.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -fbdir "$screen_dir" 3>"$tmp/display" >"$tmp/log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  [ -s "$tmp/display" ] || return 1
  export DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
  export XVFB_SCREEN_FILE="$screen_dir/Xvfb_screen0"
  for _ in $(seq 40); do
    xdpyinfo >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

stop_server() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

started=0
for _ in 1 2 3; do
  if start_server; then
    started=1
    break
  fi
  stop_server
done
if [ "$started" != 1 ]; then
  echo "with_xvfb: Xvfb did not start:" >&2
  cat "$tmp/log" >&2
  rm -rf "$tmp" "$screen_dir"
  exit 1
fi

"$@"
status=$?
stop_server
rm -rf "$tmp" "$screen_dir"
exit $status
