#!/usr/bin/env bash
# Builds darvo-feed and its benchmark in Release without the sanitizers and runs it: 2,500 viewers
# on loopback, 20 titles; the feed's CPU per title, the delivery time p50 / p99 / max, the feed's
# memory per viewer and the projector's key-to-screen time with the feed off and on, each against
# its target. Not part of the tests: it takes the machine's loopback and a few cores for seconds.
# Usage: scripts/bench-feed.sh [BUILD_DIR] [VIEWERS] [TITLES]   (default build-bench, 2500, 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDARVO_SANITIZE=OFF -DDARVO_TESTS=OFF \
      -DDARVO_BENCH=ON >/dev/null
cmake --build "$build" --target bench_feed darvo-feed -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
echo "The spectators' feed under a full house:"
"$build/bench/bench_feed" "${2:-2500}" "${3:-20}" 2>/dev/null
