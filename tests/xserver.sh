#!/usr/bin/env bash
# Runs one test under an X server of its own, Xvfb with a screen of SIZE (1920x1080 unless told),
# so that tests can run side by side and each keeps its own focus and active window. Xvfb picks a
# free display number itself (-displayfd), so servers started at the same moment never collide.
# Usage: tests/xserver.sh [--screen WxH | --monitors] COMMAND [ARGS...]
# --monitors: an operator's screen and a projector, as two RandR monitors of one 3200x1080 screen,
# LAPTOP 1920x1080 at 0,0 and PROJ 1280x720 at 1920,0 (-noreset keeps them between clients, so
# a test can unplug PROJ with xrandr --delmonitor and plug it back with --setmonitor).
# DARVO_TEST_WM=openbox starts that window manager on the server first, as on a desktop.
set -euo pipefail
size=1920x1080
if [ "${1:-}" = --screen ]; then
    size=$2
    shift 2
fi
monitors=
xflags=()
if [ "${1:-}" = --monitors ]; then
    monitors=1
    size=3200x1080
    xflags=(-noreset)
    shift
fi
numfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "${xflags[@]}" 3>"$numfile" 2>/dev/null &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; rm -f "$numfile"' EXIT
# The number is written once the server accepts clients. On a busy machine that can take long:
# the wait may use the whole of the test's own time limit (DARVO_TEST_TIMEOUT, seconds, given by
# tests/CMakeLists.txt with the limit itself), so only a server that never starts fails a test.
limit=${DARVO_TEST_TIMEOUT:-300}
[[ "$limit" =~ ^[0-9]+$ ]] || limit=300
deadline=$((SECONDS + limit))
while [ ! -s "$numfile" ] && [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$xpid" 2>/dev/null || { echo "xserver.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$numfile" ] || { echo "xserver.sh: Xvfb gave no display within $limit s" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$numfile")"
if [ -n "$monitors" ]; then
    xrandr --setmonitor LAPTOP 1920/508x1080/286+0+0 screen >/dev/null
    xrandr --setmonitor PROJ 1280/338x720/190+1920+0 none >/dev/null
fi
[ -z "${DARVO_TEST_WM:-}" ] || . "$(dirname "$0")/xserver-wm.sh"
status=0
"$@" || status=$?
exit "$status"
