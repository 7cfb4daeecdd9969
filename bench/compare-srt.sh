#!/usr/bin/env bash
# The checker against python3-srt on one synthetic SubRip file of 100,000 titles, side by side:
# the median of 3 runs each, their ratio (target: the checker at most 1.5 times python3-srt's
# time) and the checker's peak memory (target: under 150 MB). Installs nothing: without
# python3-srt only the checker's figures are given. Exit status 1 when a target is missed.
# Usage: bench/compare-srt.sh BUILD_DIR   (a Release build holding darvo-check and bench/bench_make)
set -euo pipefail
build=${1:?usage: compare-srt.sh BUILD_DIR}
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
echo "darvo-check --json, 100,000 titles: ${check_s} s, peak ${check_mb} MB"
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
echo "python3-srt, the same file: ${py_s} s, peak ${py_mb} MB"
ratio=$(awk -v a="$check_s" -v b="$py_s" 'BEGIN {printf "%.2f", a / b}')
if awk -v r="$ratio" 'BEGIN {exit !(r <= 1.5)}'; then verdict=met; else verdict=MISSED; missed=1; fi
echo "  ratio checker / python3-srt: ${ratio} (at most 1.5, $verdict)"
exit "$missed"
