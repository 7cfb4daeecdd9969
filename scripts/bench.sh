#!/usr/bin/env bash
# Builds the benchmarks in Release without the sanitizers, runs them and sets the figures against
# the targets: 10,000 titles under 0.5 s, 100,000 under 5 s, growth from 10,000 to 100,000 at
# most 12 times, peak memory for 100,000 titles under 300 MB. Exit status 1 when one is missed.
# Usage: scripts/bench.sh [BUILD_DIR]   (default: build-bench in the repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDARVO_SANITIZE=OFF -DDARVO_TESTS=OFF \
      -DDARVO_BENCH=ON >/dev/null
cmake --build "$build" --target bench_open bench_peak -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

missed=0
csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
# A failed check inside the benchmark still leaves the figures of the other rows.
"$build/bench/bench_open" -o "$csv",csv -o -,txt || missed=1

# CSV rows: "function","tag","metric",value,total,iterations
echo
printf '%-6s %8s %10s  %s\n' format titles ms target
for fmt in srt txt; do
    for n in 1000 10000 100000; do
        ms=$(awk -F, -v tag="\"$fmt-$n\"" '$2 == tag {print $4}' "$csv")
        target=-
        limit=
        [ "$n" = 10000 ] && limit=500
        [ "$n" = 100000 ] && limit=5000
        if [ -n "$limit" ]; then
            if awk -v v="$ms" -v l="$limit" 'BEGIN {exit !(v < l)}'; then target="< $limit ms, met"; else target="< $limit ms, MISSED"; missed=1; fi
        fi
        printf '%-6s %8s %10.1f  %s\n' "$fmt" "$n" "$ms" "$target"
        eval "ms_${fmt}_$n=$ms"
    done
    eval "a=\$ms_${fmt}_10000 b=\$ms_${fmt}_100000"
    growth=$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.1f", b / a}')
    if awk -v g="$growth" 'BEGIN {exit !(g <= 12)}'; then verdict=met; else verdict=MISSED; missed=1; fi
    printf '%-6s growth 10,000 -> 100,000: %sx (at most 12x, %s)\n' "$fmt" "$growth" "$verdict"
done

echo
for fmt in srt txt; do
    line=$("$build/bench/bench_peak" "$fmt" 100000)
    echo "$line"
    peak=$(sed -n 's/.*after \([0-9.]*\) MB.*/\1/p' <<<"$line")
    if awk -v p="$peak" 'BEGIN {exit !(p < 300)}'; then echo "  peak ${peak} MB: under 300 MB, met"; else echo "  peak ${peak} MB: under 300 MB, MISSED"; missed=1; fi
done

# The timer's drift over ten minutes of simulated ticks (its own target, its own figures).
echo
cmake --build "$build" --target bench_drift -j"$(nproc)" >/dev/null
"$build/bench/bench_drift" || missed=1
exit "$missed"
