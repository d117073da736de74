#!/bin/bash
# Renders the four racehorses of the horse race from tools/art/svg/horse.svg into
# assets/misc/horse_<suit>.png (suit 0 spades, 1 clubs, 2 diamonds, 3 hearts), at twice
# their 160 x 120 units. Each suit has its own coat and saddle cloth; its emblem is the suit
# in its card colour. Needs: rsvg-convert (librsvg2-bin) and the DejaVu Sans font.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
svg="$root/tools/art/svg/horse.svg"
out="$root/assets/misc"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# suit  coat light  coat dark  near legs  cloth    suit code point  its colour
horses=(
    "0 #A8683C #6E3E20 #7A4524 #22304F 2660 #1B1F2A"
    "1 #5A4436 #2E2018 #3C2A1E #2C2C30 2663 #1B1F2A"
    "2 #C07A45 #8A4A22 #96542A #8C2635 2666 #C8202F"
    "3 #C9C3BA #8E8780 #A39C94 #B8324A 2665 #C8202F"
)
for row in "${horses[@]}"; do
    read -r suit light dark legs cloth glyph ink <<<"$row"
    sed -e "s/#A8683C/$light/g" -e "s/#6E3E20/$dark/g" -e "s/#7A4524/$legs/g" \
        -e "s/#22304F/$cloth/g" -e "s/&#x2660;/\&#x$glyph;/" -e "s/fill=\"#1B1F2A\"/fill=\"$ink\"/" \
        "$svg" >"$work/horse.svg"
    rsvg-convert -w 320 -h 240 "$work/horse.svg" -o "$out/horse_$suit.png"
done
