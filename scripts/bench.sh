#!/usr/bin/env bash
# Builds the benchmarks in Release without the sanitizers, runs them and sets every figure against
# its target, each run with one measuring thread (pinned to one CPU, as a one-core laptop) and with
# all the threads the process may use (medians where a run is short):
#   the program, from the picker's choice to the grid painted, both formats: 10,000 titles under
#     100 ms on one thread; 100,000 under 1 s on one thread and under 0.5 s on all (four or more),
#     with a peak under 150 MB; 1,000,000 under 8 s on one thread, with a peak under 1.5 GB;
#   on a file of 100,000 titles: a grid font change under 200 ms, loading settings under 300 ms
#     (under 50 ms with 1,000 titles), F3 to a match 99,000 rows on under 20 ms, a key to the
#     screen with the grid painted under 1 ms median and 4 ms at most;
#   the checker (darvo-check --json) on 100,000 titles against python3-srt (bench/compare-srt.sh);
#   memory over 1,000 openings of 10,000 titles: no growth beyond 2 MB after the first 100;
#   saving 100,000 titles in both formats and writing their log, without a target;
#   the timer's drift (bench_drift, its own target);
#   show control: 10,000 commands within a second all applied, with the key-to-screen time meanwhile;
#   a key press to the screen with the titles on a second screen: the preview at most 2 ms more;
#   the spectators' feed with 2,500 viewers on loopback and 20 titles (bench_feed, also run alone
#   by scripts/bench-feed.sh): delivery p99 under 100 ms, under 25 MB per 1,000 viewers, and the
#   projector's key-to-screen time no more than 1 ms slower with the feed running.
# Installs python3-srt for the comparison (scripts/setup-deps.sh --bench). Exit status 1 when a
# target is missed.
# Usage: scripts/bench.sh [BUILD_DIR]   (default: build-bench in the repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
"$root/scripts/setup-deps.sh" --bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDARVO_SANITIZE=OFF -DDARVO_TESTS=OFF \
      -DDARVO_BENCH=ON >/dev/null
# The machine may be shared: four build jobs at most.
jobs=$(($(nproc) < 4 ? $(nproc) : 4))
cmake --build "$build" --target bench_open bench_peak bench_live bench_reop bench_make bench_save \
      bench_drift bench_osc darvo-check -j"$jobs" >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

missed=0
# check LABEL VALUE LIMIT UNIT: one figure against its target, "met" when VALUE < LIMIT, else
# "MISSED" and the exit status becomes 1 (called directly, never in a subshell, so the flag stays).
check() {
    local verdict
    if [ -z "$2" ]; then
        verdict="no figure: MISSED"
        missed=1
    elif awk -v v="$2" -v l="$3" 'BEGIN {exit !(v < l)}'; then
        verdict=met
    else
        verdict=MISSED
        missed=1
    fi
    printf '  %-48s %10s %-3s  < %s %s: %s\n' "$1" "$2" "$4" "$3" "$4" "$verdict"
}

# The first CPU this process may use: the one-thread runs are pinned to it.
cpu=$(taskset -pc $$ | sed 's/.*: *//' | cut -d, -f1 | cut -d- -f1)
one=(env DARVO_BENCH_THREADS=1 taskset -c "$cpu")
all=(env DARVO_BENCH_THREADS=0)
threads=$(nproc)
echo "machine: $(nproc --all) cores, $threads usable, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "one thread: DARVO_BENCH_THREADS=1 on CPU $cpu; all: one measuring thread per usable core ($threads)"
csv=$(mktemp)
csv1=$(mktemp)
trap 'rm -f "$csv" "$csv1"' EXIT
# A failed check inside the benchmark still leaves the figures of the other rows.
"${all[@]}" "$build/bench/bench_open" -median 3 -o "$csv",csv -o /dev/null,txt || missed=1
"${one[@]}" "$build/bench/bench_open" -median 3 -o "$csv1",csv -o /dev/null,txt || missed=1

# CSV rows: "function","tag","metric",value,total,iterations
row() { awk -F, -v tag="\"$2\"" '$2 == tag {print $4}' "$1"; }
echo
echo "Shown, from the picker's choice to the grid painted (median of 3, ms):"
for fmt in srt txt; do
    for n in 1000 10000 100000; do
        ms=$(row "$csv" "$fmt-$n")
        ms1=$(row "$csv1" "$fmt-$n")
        case $n in
        1000)
            printf '  %-48s %10s ms\n' "$fmt $n titles, one thread" "$ms1"
            printf '  %-48s %10s ms\n' "$fmt $n titles, all" "$ms"
            ;;
        10000)
            check "$fmt $n titles, one thread" "$ms1" 100 ms
            printf '  %-48s %10s ms\n' "$fmt $n titles, all" "$ms"
            ;;
        100000)
            check "$fmt $n titles, one thread" "$ms1" 1000 ms
            if [ "$threads" -ge 4 ]; then
                check "$fmt $n titles, all" "$ms" 500 ms
            else
                printf '  %-48s %10s ms  (the 500 ms target needs four threads)\n' "$fmt $n titles, all" "$ms"
            fi
            ;;
        esac
    done
done

echo
echo "One run each, time and peak memory:"
for n in 100000 1000000; do
    for fmt in srt txt; do
        for mode in one all; do
            if [ "$mode" = one ]; then run=("${one[@]}"); else run=("${all[@]}"); fi
            line=$("${run[@]}" "$build/bench/bench_peak" "$fmt" "$n" 2>/dev/null) || line="$line (not every title was read)"
            echo "  $mode: $line"
            case $line in *"not every title"*) missed=1; echo "  not every title was read: MISSED"; continue ;; esac
            ms=$(sed -n 's/.*: \([0-9]*\) ms,.*/\1/p' <<<"$line")
            peak=$(sed -n 's/.*after \([0-9.]*\) MB.*/\1/p' <<<"$line")
            if [ "$n" = 100000 ]; then
                check "$fmt $n titles, $mode, peak" "$peak" 150 MB
            else
                [ "$mode" = one ] && check "$fmt $n titles, one thread" "$ms" 8000 ms
                check "$fmt $n titles, $mode, peak" "$peak" 1536 MB
            fi
        done
    done
done

echo
echo "On an open file (median of 7):"
for mode in one all; do
    if [ "$mode" = one ]; then run=("${one[@]}"); else run=("${all[@]}"); fi
    out=$("${run[@]}" "$build/bench/bench_live" 2>/dev/null) || { echo "  bench_live failed: MISSED"; missed=1; }
    fig() { sed -n "s/^$1: \([0-9.]*\) ms.*/\1/p" <<<"$out"; }
    check "loading settings, 1,000 titles, $mode" "$(fig 'settings 1000')" 50 ms
    check "loading settings, 100,000 titles, $mode" "$(fig 'settings 100000')" 300 ms
    check "grid font change, 100,000 titles, $mode" "$(fig 'grid font 100000')" 200 ms
    check "F3 to a match 99,000 rows on, $mode" "$(fig 'find 100000')" 20 ms
    check "Down to the screen and the grid, median, $mode" "$(fig 'key 100000')" 1 ms
    check "Down to the screen and the grid, max, $mode" \
        "$(sed -n 's/^key 100000: .*max \([0-9.]*\) ms/\1/p' <<<"$out")" 4 ms
done

echo
compare=$("$root/bench/compare-srt.sh" "$build" "$cpu") || missed=1
echo "$compare"

echo
echo "Memory over 1,000 openings of 10,000 titles (resident size every 100):"
for mode in one all; do
    if [ "$mode" = one ]; then run=("${one[@]}"); else run=("${all[@]}"); fi
    out=$("${run[@]}" "$build/bench/bench_reop" 1000 2>/dev/null) || { echo "  bench_reop failed: MISSED"; missed=1; }
    echo "  $mode: $(sed -n 's/^openings \([0-9]*\): rss \([0-9.]*\) MB/\2/p' <<<"$out" | tr '\n' ' ')MB"
    first=$(sed -n 's/^openings 100: rss \([0-9.]*\) MB/\1/p' <<<"$out")
    last=$(sed -n '$s/^openings [0-9]*: rss \([0-9.]*\) MB/\1/p' <<<"$out")
    grow=$(awk -v a="$first" -v b="$last" 'BEGIN {if (a != "" && b != "") printf "%.1f", b - a}')
    check "growth from opening 100 to 1,000, $mode" "$grow" 2 MB
done

echo
echo "Show control: 10,000 commands within a second, a key every 10 ms meanwhile:"
"$build/bench/bench_osc" 2>/dev/null || { echo "  not every command was applied: MISSED"; missed=1; }

# Saving and the log of 100,000 titles: figures without a target.
echo
echo "Saving 100,000 titles, and their log with 1,000 flags and 1,000 edits (median of 3):"
"$build/bench/bench_save" -median 3 -o "$csv",csv -o /dev/null,txt || missed=1
awk -F, '{gsub(/"/, "", $1); gsub(/"/, "", $2); printf "  %-5s %-11s %8.1f ms\n", $1, $2, $4}' "$csv"

# Key to screen with the titles on a second screen: the preview's cost (its own target).
echo
cmake --build "$build" --target bench_titl -j"$(nproc)" >/dev/null
"$root/tests/xserver.sh" --screen 3840x1080 "$build/bench/bench_titl" || missed=1
# The spectators' feed under a full house (its own targets, its own figures).
echo
"$root/scripts/bench-feed.sh" "$build" || missed=1

# The timer's drift over ten minutes of simulated ticks (its own target, its own figures).
echo
"$build/bench/bench_drift" || missed=1
echo
if [ "$missed" = 0 ]; then echo "Every target met."; else echo "A target was MISSED."; fi
exit "$missed"
