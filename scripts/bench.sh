#!/usr/bin/env bash
# Builds the benchmarks in Release without the sanitizers, runs them and sets every figure against
# its target (medians of 3 runs where a run is short):
#   the program, from the picker's choice to the grid painted, both formats:
#     10,000 titles under 0.15 s, 100,000 under 1 s with a peak under 150 MB,
#     1,000,000 under 12 s with a peak under 1.5 GB;
#   the checker (darvo-check --json) on 100,000 titles: at most 1.5 times python3-srt's time
#   (when it is installed; bench/compare-srt.sh) and a peak under 150 MB;
#   saving 100,000 titles in both formats and writing their log, without a target;
#   a key press to the screen with the titles on a second screen: the preview at most 2 ms more.
#   the spectators' feed with 2,500 viewers on loopback and 20 titles (bench_feed, also run alone
#   by scripts/bench-feed.sh): delivery p99 under 100 ms, under 25 MB per 1,000 viewers, and the
#   projector's key-to-screen time no more than 1 ms slower with the feed running.
# The same runs with one measuring thread are printed too, without a target. Exit status 1 when
# a target is missed.
# Usage: scripts/bench.sh [BUILD_DIR]   (default: build-bench in the repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDARVO_SANITIZE=OFF -DDARVO_TESTS=OFF \
      -DDARVO_BENCH=ON >/dev/null
cmake --build "$build" --target bench_open bench_peak bench_make bench_osc darvo-check -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

missed=0
# verdict VALUE LIMIT: "met" when VALUE < LIMIT, else "MISSED" (and the exit status becomes 1).
verdict() {
    if awk -v v="$1" -v l="$2" 'BEGIN {exit !(v < l)}'; then echo met; else echo MISSED; missed=1; fi
}

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
csv=$(mktemp)
trap 'rm -f "$csv" "$csv.1"' EXIT
# A failed check inside the benchmark still leaves the figures of the other rows.
"$build/bench/bench_open" -median 3 -o "$csv",csv -o /dev/null,txt || missed=1
DARVO_BENCH_THREADS=1 "$build/bench/bench_open" -median 3 -o "$csv.1",csv -o /dev/null,txt || missed=1

# CSV rows: "function","tag","metric",value,total,iterations
echo
echo "Shown, from the picker's choice to the grid painted (median of 3):"
printf '%-6s %8s %10s %14s  %s\n' format titles ms "ms, 1 thread" target
for fmt in srt txt; do
    for n in 1000 10000 100000; do
        ms=$(awk -F, -v tag="\"$fmt-$n\"" '$2 == tag {print $4}' "$csv")
        ms1=$(awk -F, -v tag="\"$fmt-$n\"" '$2 == tag {print $4}' "$csv.1")
        target=-
        limit=
        [ "$n" = 10000 ] && limit=150
        [ "$n" = 100000 ] && limit=1000
        [ -n "$limit" ] && target="< $limit ms, $(verdict "$ms" "$limit")"
        printf '%-6s %8s %10.1f %14.1f  %s\n' "$fmt" "$n" "$ms" "$ms1" "$target"
    done
done

echo
echo "One run each, time and peak memory:"
for n in 100000 1000000; do
    for fmt in srt txt; do
        for thre in 0 1; do
            read=ok
            line=$(DARVO_BENCH_THREADS=$thre "$build/bench/bench_peak" "$fmt" "$n" 2>/dev/null) || read=failed
            ms=$(sed -n 's/.*: \([0-9]*\) ms,.*/\1/p' <<<"$line")
            peak=$(sed -n 's/.*after \([0-9.]*\) MB.*/\1/p' <<<"$line")
            if [ "$read" = failed ]; then
                # A file refused or read short has no figure to set against a target.
                echo "$line"
                echo "  not every title was read: MISSED"
                missed=1
            elif [ "$thre" = 1 ]; then
                echo "  1 thread: $line"
            elif [ "$n" = 100000 ]; then
                echo "$line"
                echo "  peak ${peak} MB: < 150 MB, $(verdict "$peak" 150)"
            else
                echo "$line"
                echo "  ${ms} ms: < 12000 ms, $(verdict "$ms" 12000); peak ${peak} MB: < 1536 MB, $(verdict "$peak" 1536)"
            fi
        done
    done
done

echo
"$root/bench/compare-srt.sh" "$build" || missed=1

echo
echo "Show control: 10,000 commands within a second, a key every 10 ms meanwhile:"
"$build/bench/bench_osc" 2>/dev/null || { echo "  not every command was applied: MISSED"; missed=1; }

# Saving and the log of 100,000 titles: figures without a target.
echo
echo "Saving 100,000 titles, and their log with 1,000 flags and 1,000 edits (median of 3):"
cmake --build "$build" --target bench_save -j"$(nproc)" >/dev/null
"$build/bench/bench_save" -median 3 -o "$csv",csv -o /dev/null,txt || missed=1
awk -F, '{gsub(/"/, "", $1); gsub(/"/, "", $2); printf "%-5s %-11s %8.1f ms\n", $1, $2, $4}' "$csv"

# Key to screen with the titles on a second screen: the preview's cost (its own target).
echo
cmake --build "$build" --target bench_titl -j"$(nproc)" >/dev/null
"$root/tests/xserver.sh" --screen 3840x1080 "$build/bench/bench_titl" || missed=1
# The spectators' feed under a full house (its own targets, its own figures).
echo
"$root/scripts/bench-feed.sh" "$build" || missed=1

# The timer's drift over ten minutes of simulated ticks (its own target, its own figures).
echo
cmake --build "$build" --target bench_drift -j"$(nproc)" >/dev/null
"$build/bench/bench_drift" || missed=1
exit "$missed"
