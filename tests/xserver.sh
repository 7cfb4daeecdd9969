#!/usr/bin/env bash
# Runs one test under an X server of its own, Xvfb with a screen of SIZE (1920x1080 unless told),
# so that tests can run side by side and each keeps its own focus and active window. Xvfb picks a
# free display number itself (-displayfd), so servers started at the same moment never collide.
# --wm starts openbox on it as well (DARVO_XSERVER_WM=openbox tells the command so).
# Usage: tests/xserver.sh [--screen WxH] [--wm] COMMAND [ARGS...]
set -euo pipefail
size=1920x1080
if [ "${1:-}" = --screen ]; then
    size=$2
    shift 2
fi
wm=
if [ "${1:-}" = --wm ]; then
    wm=openbox
    shift
fi
numfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numfile" 2>/dev/null &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; rm -f "$numfile"' EXIT
# The number is written once the server accepts clients.
for _ in $(seq 300); do
    [ -s "$numfile" ] && break
    kill -0 "$xpid" 2>/dev/null || { echo "xserver.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$numfile" ] || { echo "xserver.sh: Xvfb gave no display within 30 s" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$numfile")"
if [ -n "$wm" ]; then
    command -v openbox >/dev/null || { echo "xserver.sh: openbox is missing (scripts/setup-deps.sh --tests)" >&2; exit 1; }
    # openbox runs its --startup command once it manages the screen.
    readyfile=$(mktemp -u)
    # The Debian default configuration, whatever the user running the tests has.
    openbox --config-file /etc/xdg/openbox/rc.xml --startup "touch $readyfile" >/dev/null 2>&1 &
    wmpid=$!
    trap 'kill "$wmpid" "$xpid" 2>/dev/null || true; wait "$wmpid" "$xpid" 2>/dev/null || true; rm -f "$numfile" "$readyfile"' EXIT
    for _ in $(seq 300); do
        [ -e "$readyfile" ] && break
        kill -0 "$wmpid" 2>/dev/null || { echo "xserver.sh: openbox did not start" >&2; exit 1; }
        sleep 0.1
    done
    [ -e "$readyfile" ] || { echo "xserver.sh: openbox not ready within 30 s" >&2; exit 1; }
    export DARVO_XSERVER_WM=openbox
fi
status=0
"$@" || status=$?
exit "$status"
