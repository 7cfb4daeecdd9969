#!/usr/bin/env bash
# Builds the Debian package from SOURCE in BUILD (a release build of its own), checks it with
# lintian, installs it (dpkg -i when run as root and no darvo package is installed yet, as on a
# throw-away CI machine; else unpacked into a scratch root), runs the installed checker on an
# installed sample, validates the desktop entry and the AppStream file, starts the program from
# the entry's Exec line under Xvfb, and removes the package again.
# Usage: tests/package.sh SOURCE BUILD      JOBS=N for the build (default: all processors)
set -euo pipefail
src=$1
bld=$2
jobs=${JOBS:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "package.sh: $*" >&2; exit 1; }

for tool in cpack lintian desktop-file-validate appstreamcli dpkg-shlibdeps xdotool xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/setup-deps.sh --tests"
done

cmake -S "$src" -B "$bld" -DCMAKE_BUILD_TYPE=Release -DDARVO_TESTS=OFF -DDARVO_BENCH=OFF >/dev/null
cmake --build "$bld" -j"$jobs" >/dev/null
rm -f "$bld"/darvo_*.deb
(cd "$bld" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(darvo VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
deb="$bld/darvo_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb was built"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the dependencies are not dpkg-shlibdeps's"
# Warnings are left to the reader of the output; an error fails.
lintian --fail-on error "$deb"

scratch=$(mktemp -d)
installed=no
cleanup() {
    if [ "$installed" = yes ]; then dpkg -r darvo >/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W darvo >/dev/null 2>&1; then
    # Another dpkg run may hold the lock for a while.
    for _ in $(seq 60); do
        out=$(dpkg -i "$deb" 2>&1) && { installed=yes; break; }
        grep -q "lock" <<<"$out" || { echo "$out" >&2; fail "dpkg -i failed"; }
        sleep 2
    done
    [ "$installed" = yes ] || fail "dpkg stayed locked"
    root=
else
    echo "package.sh: not root, or a darvo package is already installed: dpkg -i skipped, the" \
         "package is unpacked into a scratch root instead"
    dpkg-deb -x "$deb" "$scratch/root"
    root=$scratch/root
fi

share=$root/usr/share
json=$(env -u QT_QPA_PLATFORM HOME="$scratch" "$root/usr/bin/darvo-check" --json "$share/darvo/samples/demo_film.srt") ||
    fail "the installed darvo-check failed on the installed sample"
grep -q '^{"file":"demo_film.srt","format":"srt"' <<<"$json" || fail "unexpected checker output: $json"
for page in darvo darvo-check; do
    [ -s "$share/man/man1/$page.1.gz" ] || fail "no manual page $page.1.gz"
done
# Each PNG as large as its folder says: its width and height are bytes 16 to 23, big-endian.
for size in 48 128 256; do
    icon=$share/icons/hicolor/${size}x$size/apps/darvo.png
    [ -s "$icon" ] || fail "no ${size}x$size icon"
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
    [ $((w1 << 24 | w2 << 16 | w3 << 8 | w4)) -eq "$size" ] && [ $((h1 << 24 | h2 << 16 | h3 << 8 | h4)) -eq "$size" ] ||
        fail "$icon is not ${size}x$size"
done
[ -s "$share/icons/hicolor/scalable/apps/darvo.svg" ] || fail "no scalable icon"
entry=$share/applications/darvo.desktop
desktop-file-validate "$entry"
appstreamcli validate --no-net "$share/metainfo/org.darvo.darvo.metainfo.xml" >/dev/null

# The program started as the desktop starts it, from the entry's Exec line: its window's class
# must be the entry's StartupWMClass, which is how the desktop ties the two.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
PATH="$root/usr/bin:$PATH" HOME="$scratch" EXEC_LINE="$exec_line" WM_CLASS="$wm_class" \
    "$here/xserver.sh" bash -c '
        set -euo pipefail
        unset QT_QPA_PLATFORM WAYLAND_DISPLAY
        $EXEC_LINE &
        pid=$!
        trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
        win=$(timeout 60 xdotool search --sync --classname "$WM_CLASS" | head -n 1)
        [ -n "$win" ] || { echo "package.sh: no window of class $WM_CLASS" >&2; exit 1; }
        xprop -id "$win" WM_CLASS | grep -q "\"$WM_CLASS\", \"$WM_CLASS\"" ||
            { echo "package.sh: window class is $(xprop -id "$win" WM_CLASS)" >&2; exit 1; }
        kill -0 "$pid"'

if [ "$installed" = yes ]; then
    dpkg -r darvo >/dev/null
    installed=no
    [ ! -e /usr/bin/darvo-check ] || fail "dpkg -r left /usr/bin/darvo-check"
fi
echo "package.sh: $deb built and checked (${root:-installed with dpkg -i and removed})"
