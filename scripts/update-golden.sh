#!/usr/bin/env bash
# Writes again the checker output expected for every case in tests/golden: NAME.json beside each
# title file (read alone) and beside each NAME.list (the files it names, one a line, read one after
# another in one run); for each settings file NAME.cfg (and the built-in Help/Darvo_Default.cfg)
# the output of --settings in NAME.cfg.out and its exit status and key account in NAME.cfg.err
# (NAME.linesN.cfg is read with --settings-lines N); for each title file the output of --resave in
# NAME.resave, its exit status and refusal in NAME.resave.err, and the output of --log in NAME.log.
# Run it after a wanted change of the readers or writers, then read the diff by eye.
# Usage: scripts/update-golden.sh [BUILD_DIR]   (default: build-golden in the repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-golden}
# The tests are configured, not built: that writes the fonts.conf the golden test measures with.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDARVO_TESTS=ON -DDARVO_BENCH=OFF >/dev/null
cmake --build "$build" --target darvo-check -j"$(nproc)" >/dev/null
fonts=$build/tests/fonts.conf
gold=$root/tests/golden
shopt -s nullglob nocaseglob
for f in "$gold"/*.srt "$gold"/*.txt "$gold"/*.list; do
    files=("$f")
    if [[ $f == *.list ]]; then
        files=()
        while IFS= read -r line; do
            line=${line//$'\r'/}
            [[ -n ${line// /} ]] && files+=("$gold/$line")
        done <"$f"
    fi
    # The same platform, screen and fonts as the test that compares them.
    status=0
    QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$fonts "$build/darvo-check" --json --screen 1920x1080 "${files[@]}" >"$f.json.new" || status=$?
    if [ "$status" -gt 2 ]; then
        rm -f "$f.json.new"
        echo "darvo-check failed ($status) on $(basename "$f")" >&2
        exit 1
    fi
    mv "$f.json.new" "$f.json"
    echo "tests/golden/$(basename "$f").json (exit $status)"
done

for f in "$root/Help/Darvo_Default.cfg" "$gold"/*.cfg; do
    [ -e "$f" ] || continue
    want=$gold/$(basename "$f")
    args=(--screen 1920x1080 --settings "$f")
    [[ $f =~ \.lines([0-9])\.cfg$ ]] && args+=(--settings-lines "${BASH_REMATCH[1]}")
    status=0
    QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$fonts "$build/darvo-check" "${args[@]}" >"$want.out.new" 2>"$want.err.raw" || status=$?
    if [ "$status" -gt 2 ]; then
        rm -f "$want.out.new" "$want.err.raw"
        echo "darvo-check failed ($status) on $(basename "$f")" >&2
        exit 1
    fi
    { echo "exit $status"; grep -E '^(line |darvo-check:)' "$want.err.raw" || true; } >"$want.err"
    rm -f "$want.err.raw"
    mv "$want.out.new" "$want.out"
    echo "tests/golden/$(basename "$f").out (exit $status)"
done

for f in "$gold"/*.srt "$gold"/*.txt; do
    status=0
    QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$fonts "$build/darvo-check" --resave --screen 1920x1080 "$f" >"$f.resave.new" 2>"$f.err.raw" || status=$?
    { echo "exit $status"; grep -E '^darvo-check:' "$f.err.raw" | sed "s|$gold/||" || true; } >"$f.resave.err"
    rm -f "$f.err.raw"
    mv "$f.resave.new" "$f.resave"
    status=0
    QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$fonts "$build/darvo-check" --log --screen 1920x1080 "$f" >"$f.log.new" || status=$?
    if [ "$status" -ne 0 ]; then
        rm -f "$f.log.new"
        echo "darvo-check --log failed ($status) on $(basename "$f")" >&2
        exit 1
    fi
    mv "$f.log.new" "$f.log"
    echo "tests/golden/$(basename "$f").resave and .log"
done
