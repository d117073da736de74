#!/bin/bash
# Lays the rendered art out on the felt at its on-screen size (1 px per
# canvas unit), for review: faces, backs, joker, slot, chips with a stack
# and the selection glow, dealer button, avatars and icons.
#
#   tools/art/contact_sheet.sh [out.png]     default /tmp/baize_contact_sheet.png
#
# Not an asset. Needs: rsvg-convert (librsvg2-bin).
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-/tmp/baize_contact_sheet.png}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# librsvg only loads images that lie beside the SVG, so the sheet gets a copy.
cp -r "$root/assets" "$work/a"

W=2000
H=1640
{
    echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$W\" height=\"$H\">"
    echo "<image href=\"a/misc/felt.png\" width=\"$W\" height=\"$H\" preserveAspectRatio=\"none\"/>"
    echo '<g font-family="Inter" font-size="18" fill="#f4efe2">'

    # 52 faces, one suit a row, at 150 x 210
    for id in $(seq 0 51); do
        x=$((20 + (id / 4) * 152)); y=$((20 + (id % 4) * 214))
        printf '<image href="a/Card/card_%02d.png" x="%d" y="%d" width="150" height="210"/>\n' "$id" "$x" "$y"
    done

    # backs, joker, empty slot, and a fanned pair as a hand is drawn
    y=890; x=20
    for f in cardBack/cardBack cardBack/cardBack_1 cardBack/cardBack_2 cardBack/cardBack_3 \
             cardBack/cardBack_4 cardBack/cardBack_5 JokerCard misc/card_slot; do
        [[ $f == misc/card_slot ]] || echo "<image href=\"a/misc/card_shadow.png\" x=\"$((x - 10))\" y=\"$((y - 10))\" width=\"170\" height=\"230\"/>"
        echo "<image href=\"a/$f.png\" x=\"$x\" y=\"$y\" width=\"150\" height=\"210\"/>"
        x=$((x + 158))
    done
    echo "<image href=\"a/misc/card_shadow.png\" x=\"1300\" y=\"$((y - 10))\" width=\"170\" height=\"230\" transform=\"rotate(-5 1385 1100)\"/>"
    echo "<image href=\"a/misc/card_shadow.png\" x=\"1390\" y=\"$((y - 10))\" width=\"170\" height=\"230\" transform=\"rotate(3 1475 1100)\"/>"
    echo "<image href=\"a/Card/card_00.png\" x=\"1310\" y=\"$y\" width=\"150\" height=\"210\" transform=\"rotate(-5 1385 1100)\"/>"
    echo "<image href=\"a/Card/card_51.png\" x=\"1400\" y=\"$y\" width=\"150\" height=\"210\" transform=\"rotate(3 1475 1100)\"/>"
    echo "<image href=\"a/misc/dealer_button.png\" x=\"1600\" y=\"$((y + 60))\" width=\"80\" height=\"80\"/>"

    # chips at 110 units, two rows
    i=0
    for f in $(ls "$root/assets/Chip" | grep -E '^chip_[0-9]+\.png$' | sed 's/chip_\([0-9]*\)\.png/\1/' | sort -n); do
        x=$((20 + (i % 14) * 116)); y=$((1120 + (i / 14) * 120))
        echo "<image href=\"a/Chip/chip_$f.png\" x=\"$x\" y=\"$y\" width=\"110\" height=\"110\"/>"
        i=$((i + 1))
    done
    # a stack of five, each 15 units above the last, and a selected chip with its glow
    for k in 0 1 2 3 4; do
        echo "<image href=\"a/Chip/chip_100.png\" x=\"1650\" y=\"$((1240 - k * 15))\" width=\"110\" height=\"110\"/>"
    done
    echo "<image href=\"a/Chip/chip_glow.png\" x=\"1800\" y=\"1232\" width=\"126\" height=\"126\"/>"
    echo "<image href=\"a/Chip/chip_1000.png\" x=\"1808\" y=\"1240\" width=\"110\" height=\"110\"/>"

    # avatars at 120, icons at 48
    for k in 0 1 2 3 4 5; do
        echo "<image href=\"a/avatars/avatar_$k.png\" x=\"$((20 + k * 130))\" y=\"1370\" width=\"120\" height=\"120\"/>"
    done
    i=0
    for f in "$root"/assets/icons/*.png; do
        n="$(basename "$f")"
        echo "<image href=\"a/icons/$n\" x=\"$((820 + (i % 12) * 96))\" y=\"$((1370 + (i / 12) * 70))\" width=\"48\" height=\"48\"/>"
        i=$((i + 1))
    done
    echo '<text x="20" y="1620">Baize art, 1 px per canvas unit</text>'
    echo '</g></svg>'
} >"$work/sheet.svg"

rsvg-convert "$work/sheet.svg" -o "$out"
echo "$out"
