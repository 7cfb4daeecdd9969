#!/usr/bin/env bash
# Renders the pictures of the resource bundle (Imag/*.png) from their SVG
# sources in Imag/src/, at the sizes listed in Imag/pictures.txt, and the
# installed program's icons (Imag/icons/) from the logo's.
#
#   scripts/render-pictures.sh          regenerate the SVGs with
#                                       scripts/make-pictures.py, then render
#   scripts/render-pictures.sh --svg    render the SVGs as they are (after
#                                       editing one by hand)
#
# Only this script needs the rasteriser; the build uses the committed PNGs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v rsvg-convert >/dev/null; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install librsvg2-bin" >&2; exit 1; }
        sudo_cmd=(sudo)
    fi
    echo "Installing librsvg2-bin"
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends librsvg2-bin </dev/null
fi

if [ "${1:-}" != "--svg" ]; then
    python3 "$root/scripts/make-pictures.py"
fi

files=()
while read -r name width height; do
    [ -n "$name" ] || continue
    src="$root/Imag/src/${name%.png}.svg"
    [ -f "$src" ] || { echo "Missing source: $src" >&2; exit 1; }
    rsvg-convert --format=png --width="$width" --height="$height" \
        --output="$root/Imag/$name" "$src"
    files+=("$root/Imag/$name")
done <"$root/Imag/pictures.txt"
python3 "$root/scripts/make-pictures.py" --rgba "${files[@]}"
count=${#files[@]}
echo "$count pictures rendered into $root/Imag"

# The desktop's icons of the installed program (not in the bundle): the logo at the sizes of the
# icon theme, beside the SVG that is installed as it stands.
mkdir -p "$root/Imag/icons"
for size in 48 128 256; do
    rsvg-convert --format=png --width="$size" --height="$size" \
        --output="$root/Imag/icons/darvo_$size.png" "$root/Imag/src/darvo.svg"
done
echo "3 icons rendered into $root/Imag/icons"
