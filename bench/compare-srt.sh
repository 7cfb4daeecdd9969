#!/usr/bin/env bash
# The checker against python3-srt on one synthetic SubRip file of 100,000 titles, side by side:
# the median of 3 runs each, both pinned to one CPU (target: the checker at most 0.7 times
# python3-srt's time) and both free on every CPU (target: at most 1.5 times), and the checker's
# peak memory (target: under 150 MB). Installs nothing (scripts/bench.sh installs python3-srt):
# without it only the checker's figures are given. Exit status 1 when a target is missed.
# Usage: bench/compare-srt.sh BUILD_DIR [CPU]   (a Release build holding darvo-check and
# bench/bench_make; CPU: the one to pin to, default the first this process may use)
set -euo pipefail
build=${1:?usage: compare-srt.sh BUILD_DIR [CPU]}
cpu=${2:-$(taskset -pc $$ | sed 's/.*: *//' | cut -d, -f1 | cut -d- -f1)}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/bench/bench_make" srt 100000 "$tmp/titles.srt"

# run_median CMD...: the median wall time of 3 runs in seconds, then the largest peak in MB.
run_median() {
    for _ in 1 2 3; do
        /usr/bin/time -f '%e %M' -o "$tmp/time" "$@" >/dev/null 2>"$tmp/err" || true
        cat "$tmp/time"
    done | sort -n | awk '{t[NR] = $1; if ($2 > m) m = $2} END {printf "%s %.1f\n", t[2], m / 1024}'
}

missed=0
read -r check_s check_mb < <(run_median "$build/darvo-check" --json "$tmp/titles.srt")
read -r check_s1 _ < <(run_median taskset -c "$cpu" "$build/darvo-check" --json "$tmp/titles.srt")
echo "darvo-check --json, 100,000 titles: ${check_s} s, pinned to CPU $cpu ${check_s1} s, peak ${check_mb} MB"
if awk -v p="$check_mb" 'BEGIN {exit !(p < 150)}'; then verdict=met; else verdict=MISSED; missed=1; fi
echo "  peak ${check_mb} MB: < 150 MB, $verdict"

python=
for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null && "$candidate" -c "import srt" 2>/dev/null; then
        python=$candidate
        break
    fi
done
if [ -z "$python" ]; then
    echo "python3-srt is not installed: no comparison (Debian package python3-srt)"
    exit "$missed"
fi
# The same work in python3-srt: every title parsed, its rows written as JSON.
cat >"$tmp/rows.py" <<'PY'
import json, sys
import srt
for name in sys.argv[1:]:
    with open(name, encoding="utf-8-sig") as f:
        subs = list(srt.parse(f.read()))
    rows = [[str(s.start), str(s.end)] + s.content.split("\n") for s in subs]
    print(json.dumps({"file": name, "titles": len(subs), "rows": rows}, ensure_ascii=False))
PY
read -r py_s py_mb < <(run_median "$python" "$tmp/rows.py" "$tmp/titles.srt")
read -r py_s1 _ < <(run_median taskset -c "$cpu" "$python" "$tmp/rows.py" "$tmp/titles.srt")
echo "python3-srt, the same file: ${py_s} s, pinned to CPU $cpu ${py_s1} s, peak ${py_mb} MB"
# ratio LABEL CHECKER PYTHON LIMIT: the checker's time over python3-srt's, at most LIMIT.
ratio() {
    local r verdict
    r=$(awk -v a="$2" -v b="$3" 'BEGIN {printf "%.2f", a / b}')
    if awk -v r="$r" -v l="$4" 'BEGIN {exit !(r <= l)}'; then verdict=met; else verdict=MISSED; missed=1; fi
    echo "  ratio checker / python3-srt, $1: $r (at most $4, $verdict)"
}
ratio "one CPU" "$check_s1" "$py_s1" 0.7
ratio "all CPUs" "$check_s" "$py_s" 1.5
exit "$missed"
