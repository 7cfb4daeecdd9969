#!/usr/bin/env bash
# Builds the program and the file checker, and starts the program on the demo titles in samples/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
# The checker too, as build/darvo-check, for checking title files by hand, and the spectators' feed
# (build/darvo-feed), which the program starts beside itself.
cmake --build "$root/build" -j"$(nproc)" --target darvo darvo-check darvo-feed
cd "$root/samples"
exec "$root/build/darvo"
