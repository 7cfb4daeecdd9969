#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (build-fuzz), replays each one's seed corpus in
# tests/fuzz, then fuzzes each for SECONDS with its dictionary. New inputs go to
# build-fuzz/corpus/NAME, never into the repository; a failing input is written to
# build-fuzz/crash/ and the script exits with status 1.
# Usage: scripts/fuzz.sh [SECONDS] [JOBS]   (default 60 seconds a harness, 1 process)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
jobs=${2:-1}
build=$root/build-fuzz
seeds=$root/tests/fuzz
command -v clang++ >/dev/null || { echo "scripts/fuzz.sh needs clang++ (scripts/setup-deps.sh --tests)" >&2; exit 2; }

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDARVO_FUZZ=ON \
      -DDARVO_TESTS=OFF -DDARVO_BENCH=OFF >/dev/null
names=(read lang conf help osc titl feed)
# JOBS=N in the environment (as scripts/test.sh passes it) limits the build, not the fuzzing.
cmake --build "$build" --target "${names[@]/#/fuzz_}" -j"${JOBS:-$(nproc)}" >/dev/null

# The same screen and settings on every machine: offscreen, and a home without settings files.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$seeds/lsan.supp UBSAN_OPTIONS=print_stacktrace=1
mkdir -p "$build/crash"

status=0
for name in "${names[@]}"; do
    harness=$build/tests/fuzz/fuzz_$name
    corpus=$build/corpus/$name
    mkdir -p "$corpus"
    # The help harness also starts from the shipped documents themselves.
    extra=()
    [ "$name" = help ] && extra=("$root/Help")
    opts=(-dict="$seeds/$name.dict" -max_len=65536 -timeout=20 -rss_limit_mb=4096
          -artifact_prefix="$build/crash/$name-" -print_final_stats=1)
    echo "fuzz_$name: replaying tests/fuzz/$name"
    if ! "$harness" "${opts[@]}" -runs=0 "$seeds/$name" "${extra[@]}" >"$build/fuzz_$name.log" 2>&1; then
        tail -n 40 "$build/fuzz_$name.log" >&2
        status=1
        continue
    fi
    echo "fuzz_$name: fuzzing for $seconds s"
    fork=()
    [ "$jobs" -gt 1 ] && fork=(-fork="$jobs" -ignore_crashes=0)
    if ! "$harness" "${opts[@]}" "${fork[@]}" -max_total_time="$seconds" "$corpus" "$seeds/$name" "${extra[@]}" \
        >"$build/fuzz_$name.log" 2>&1; then
        tail -n 40 "$build/fuzz_$name.log" >&2
        status=1
        continue
    fi
    grep -E '^stat::number_of_executed_units|^#[0-9]+ *DONE' "$build/fuzz_$name.log" | tail -n 1 | sed "s/^/fuzz_$name: /" || true
done
[ "$status" -eq 0 ] && echo "fuzz: every harness ran clean" || echo "fuzz: a harness failed (inputs in build-fuzz/crash)"
exit "$status"
