#!/usr/bin/env bash
# Time and peak memory of the checker (a Release build) on large and unusual title files: many
# titles, a file of empty lines, one very long line, and a long line followed by small files in
# one run. Figures only, no targets: each case is one run of darvo-check under /usr/bin/time.
# Usage: bench/large-inputs.sh [BUILD_DIR]   (default: build-bench in the repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDARVO_SANITIZE=OFF -DDARVO_TESTS=OFF \
      -DDARVO_BENCH=ON >/dev/null
cmake --build "$build" --target darvo-check -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=offscreen
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

python3 - "$data" <<'EOF'
import sys
d = sys.argv[1]

def tc(ms):
    return "%02d:%02d:%02d,%03d" % (ms // 3600000, ms // 60000 % 60, ms // 1000 % 60, ms % 1000)

def srt(n, text=lambda i: "Line %d." % i):
    out = []
    for i in range(1, n + 1):
        out.append("%d\n%s --> %s\n%s\n\n" % (i, tc(i * 300), tc(i * 300 + 200), text(i)))
    return "".join(out)

def txt(n):
    return "".join("Line %d.\\second\n" % i for i in range(1, n + 1))

def put(name, data):
    with open(d + "/" + name, "w", encoding="utf-8") as f:
        f.write(data)

for n, tag in ((100000, "100k"), (1000000, "1m")):
    put("titles-%s.srt" % tag, srt(n))
    put("titles-%s.txt" % tag, txt(n))
put("empty-lines.txt", "\n" * 10000000)
put("empty-lines.srt", "\n" * 10000000)
put("long-line.txt", "Word " * 200000 + "\n")
put("long-line.srt", srt(1, lambda i: "Word " * 200000))
put("long-100k.txt", "Word " * 20000 + "\n")
for k in range(10):
    put("small-%d.srt" % k, srt(1))
EOF

# One run: elapsed seconds, peak resident MB and the checker's exit status.
measure() {
    local label=$1
    shift
    local log status=0
    log=$(mktemp)
    /usr/bin/time -v "$build/darvo-check" --json "$@" >/dev/null 2>"$log" || status=$?
    local secs kb
    secs=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$log" |
        awk -F: '{ s = 0; for (i = 1; i <= NF; ++i) s = s * 60 + $i; print s }')
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$log")
    rm -f "$log"
    printf '%-44s %8.2f s %9.1f MB   exit %s\n' "$label" "$secs" "$(awk -v k="$kb" 'BEGIN {print k / 1024}')" "$status"
}

small=("$data"/small-*.srt)
printf '%-44s %10s %12s\n' case time "peak RSS"
measure "100,000 titles, SubRip" "$data/titles-100k.srt"
measure "100,000 titles, text" "$data/titles-100k.txt"
measure "1,000,000 titles, SubRip" "$data/titles-1m.srt"
measure "1,000,000 titles, text" "$data/titles-1m.txt"
measure "10 MB of empty lines, SubRip" "$data/empty-lines.srt"
measure "10 MB of empty lines, text (refused)" "$data/empty-lines.txt"
measure "one 1,000,000-character line, SubRip" "$data/long-line.srt"
measure "one 1,000,000-character line, text" "$data/long-line.txt"
measure "ten one-title SubRip files" "${small[@]}"
measure "100,000-character line, then the ten" "$data/long-100k.txt" "${small[@]}"
