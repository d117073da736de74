#!/bin/bash
# Draws the slot machine's art (tools/art/slot_machine.py writes the SVG into
# tools/art/svg/slot_machine/) and renders it into assets/slot_machine/ at twice its
# size on the canvas: each SVG's own width and height, doubled.
#
#   symbol_<name>.png  360 x 360  (180 units): apple, one_star, two_star, three_star, seven,
#                                  money, clover, bell, diamond, logo
#   lamp_on, lamp_off   96 x 96    (48 units)
#   lever_arm           48 x 260, lever_knob 160 x 168, lever_base 160 x 268
#   line_fire          320 x 320, spark 64 x 64
#
# Needs: python3, rsvg-convert (librsvg2-bin), fonts-roboto-slab.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
svg="$root/tools/art/svg/slot_machine"
out="$root/assets/slot_machine"

python3 "$root/tools/art/slot_machine.py" "$svg"
mkdir -p "$out"
for file in "$svg"/*.svg; do
    name="$(basename "$file" .svg)"
    width=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$file" | head -1)
    height=$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$file" | head -1)
    rsvg-convert -w $((width * 2)) -h $((height * 2)) "$file" -o "$out/$name.png"
done
echo "slot machine art: $(ls "$out"/*.png | wc -l) in $out"
