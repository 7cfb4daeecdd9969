#!/usr/bin/env bash
# Builds everything with the sanitizers and runs the whole test suite on a 1920x1080 X server.
# JOBS=N limits the build to N jobs (default: all processors); tst_package's build takes it too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh" --tests
cmake -S "$root" -B "$root/build-tests" -DCMAKE_BUILD_TYPE=Debug -DDARVO_SANITIZE=ON >/dev/null
export JOBS=${JOBS:-$(nproc)}
cmake --build "$root/build-tests" -j"$JOBS"
# The fuzzing harnesses replay their seed corpus and fuzz 30 s each, so one that stops building or
# crashes at once fails the run. They need clang, which the set-up installs.
if command -v clang++ >/dev/null; then
    "$root/scripts/fuzz.sh" 30
else
    echo "fuzz: no clang++, the harnesses were not run"
fi
cd "$root/build-tests"
# Every test starts its own 1920 x 1080 X server (tests/xserver.sh), so they run side by side, at
# most 8 at once (each takes up to 1 GB under the sanitizers).
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
ctest --output-on-failure --timeout 300 -j"$jobs" </dev/null
