#!/bin/bash
# Draws the seat emoticons (tools/art/emoticons.py writes one SVG per face into
# tools/art/svg/emoticons/) and renders them into assets/emoticons/<name>.png at
# 192 x 192 px, twice their 96-unit size over a seat.
#
# Needs: python3, rsvg-convert (librsvg2-bin).
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
svg="$root/tools/art/svg/emoticons"
out="$root/assets/emoticons"

python3 "$root/tools/art/emoticons.py" "$svg"
mkdir -p "$out"
for file in "$svg"/*.svg; do
    name="$(basename "$file" .svg)"
    rsvg-convert -w 192 -h 192 "$file" -o "$out/$name.png"
done
echo "emoticons: $(ls "$out"/*.png | wc -l) in $out"
