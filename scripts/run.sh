#!/usr/bin/env bash
# Builds the program and the file checker, and starts the program on the demo titles in samples/.
# JOBS=N limits the build to N jobs (default: all processors).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Checked first: without a display Qt would only abort, after the whole build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: Darvo needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set); to try it without one, under Xvfb (Debian package xvfb): xvfb-run -s '-screen 0 1920x1080x24' scripts/run.sh" >&2
    exit 1
fi
"$root/scripts/setup-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
# The checker too, as build/darvo-check, for checking title files by hand, and the spectators' feed
# (build/darvo-feed), which the program starts beside itself.
cmake --build "$root/build" -j"${JOBS:-$(nproc)}" --target darvo darvo-check darvo-feed
cd "$root/samples"
exec "$root/build/darvo"
