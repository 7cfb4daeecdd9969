#!/usr/bin/env bash
# Installs what the build, the program and the tests need on Debian 12, only what is missing.
set -euo pipefail

# fonts-dejavu-extra: DejaVu Sans Condensed, the family of the interface's texts.
pkgs=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
      fontconfig fonts-dejavu-core fonts-dejavu-extra pkg-config liblo-dev libx11-dev libxss-dev)
# The spectators' feed: its WebSocket server (darvo-feed) and the QR code of its address.
pkgs+=(qt6-websockets-dev libqrencode-dev)
if [ "${1:-}" = "--tests" ]; then
    # One CJK font, so the CJK lines of the fixtures are measured in real glyphs (tests/fonts.conf.in).
    pkgs+=(xvfb xauth xfonts-base fonts-wqy-microhei)
    # A private session bus for the screen-saver test; a window manager and real input for the
    # tests run under one (DARVO_TEST_WM); the package's checkers.
    pkgs+=(dbus-daemon openbox x11-utils xdotool desktop-file-utils appstream lintian dpkg-dev)
    # xrandr splits a test's X server into an operator's screen and a projector (xserver.sh --monitors).
    pkgs+=(x11-xserver-utils)
    # The fuzzing harnesses: clang and its libFuzzer and sanitizer runtimes.
    pkgs+=(clang libclang-rt-14-dev)
    # The feed's page in a real browser (tst_feedpage, through the DevTools protocol).
    pkgs+=(chromium)
fi
if [ "${1:-}" = "--bench" ]; then
    # The checker's benchmark compares it with another SubRip reader (bench/compare-srt.sh).
    pkgs+=(python3-srt)
fi

missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
