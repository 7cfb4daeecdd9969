#!/usr/bin/env bash
# Builds the program and starts it on the demo titles in samples/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target darvo
cd "$root/samples"
exec "$root/build/darvo"
