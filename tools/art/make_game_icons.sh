#!/bin/bash
# Draws the game menu's icons (tools/art/game_icons.py writes one SVG per game into
# tools/art/svg/game_icons/) and renders them into assets/icons/games/<name>.png at
# 440 x 440 px, twice their 220-unit size in the menu. <name> is the game's scene name
# in snake case.
#
# Needs: python3, rsvg-convert (librsvg2-bin), fonts-inter and fonts-roboto-slab.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
svg="$root/tools/art/svg/game_icons"
out="$root/assets/icons/games"

python3 "$root/tools/art/game_icons.py" "$svg"
mkdir -p "$out"
for file in "$svg"/*.svg; do
    name="$(basename "$file" .svg)"
    rsvg-convert -w 440 -h 440 "$file" -o "$out/$name.png"
done
echo "game icons: $(ls "$out"/*.png | wc -l) in $out"
