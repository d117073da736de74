#!/bin/bash
# Renders Baize's own table art from the hand-written SVG in tools/art/svg/
# into assets/. Everything is rendered at twice its size on the 1920 x 1080
# canvas, except the felt, which is smooth and is drawn at 1x.
#
#   cardBack/cardBack.png, cardBack_1..5.png   300 x 420  (150 x 210 units)
#   JokerCard.png, misc/card_slot.png          300 x 420
#   misc/card_shadow.png                       340 x 460  (a card and 10 units around)
#   Chip/chip_<value>.png, Chip/chip_glow.png  220 x 220  (110 units)
#   misc/dealer_button.png                     160 x 160  (80 units)
#   misc/timer_ring.png                        240 x 240  (120 units)
#   avatars/avatar_0..5.png                    240 x 240  (120 units)
#   misc/felt.png                              1920 x 1080
#
# Chips are named by their plain integer value (chip_1000000.png is the 1M
# chip). Stacks are drawn as top views offset upward, so there are no
# side views: each chip carries a darker lip and a soft shadow below it.
#
# Text in the SVG uses Inter and Roboto Slab, so fonts-inter and
# fonts-roboto-slab must be installed. Needs: rsvg-convert (librsvg2-bin).
# librsvg ignores feDropShadow; shadows here are blurred shapes instead.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
svg="$root/tools/art/svg"
assets="$root/assets"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for family in Inter 'Roboto Slab'; do
    fc-list : family | grep -qx "$family" || fc-list : family | grep -q "^$family," ||
        { echo "font '$family' is not installed" >&2; exit 1; }
done

render() { # svg png width height
    rsvg-convert -w "$3" -h "$4" "$1" -o "$2"
}

mkdir -p "$assets/cardBack" "$assets/Chip" "$assets/misc" "$assets/avatars"

# --- card backs: the standard burgundy and five quieter colours ----------------
# name     panel centre  panel edge  medallion
backs=(
    "cardBack   #8c2635 #641521 #7a1d2b"
    "cardBack_1 #27436f #15264a #1e365d"
    "cardBack_2 #25623f #143a26 #1d5034"
    "cardBack_3 #47494f #26282c #383a3f"
    "cardBack_4 #6a3462 #41193b #582a51"
    "cardBack_5 #1f6b6f #103f43 #195a5e"
)
for row in "${backs[@]}"; do
    read -r name centre edge medallion <<<"$row"
    sed -e "s/#8c2635/$centre/g" -e "s/#641521/$edge/g" -e "s/#7a1d2b/$medallion/g" \
        "$svg/card_back.svg" >"$work/back.svg"
    render "$work/back.svg" "$assets/cardBack/$name.png" 300 420
done

render "$svg/joker.svg" "$assets/JokerCard.png" 300 420
render "$svg/card_slot.svg" "$assets/misc/card_slot.png" 300 420
render "$svg/card_shadow.svg" "$assets/misc/card_shadow.png" 340 460

# --- chips ---------------------------------------------------------------------
# Below 1K and in the K range every value has its own colour. From 1M on the
# colours come back in the order 1, 5, 10, 50, 100, 500 with gold spots; from
# 1B the rim is gold and the spots carry the colour; 1T is black and gold.
cream='#f4efe2'
gold='#e8c36a'
goldRim='#c9a245'
# value         label rim      spots    text     inlay      ring
chips=(
    "1             1    #d9dde3 #33506f #33506f $cream #33506f"
    "5             5    #b3232f $cream  #b3232f $cream #b3232f"
    "10            10   #2c5fa8 $cream  #2c5fa8 $cream #2c5fa8"
    "25            25   #1e7b47 $cream  #1e7b47 $cream #1e7b47"
    "50            50   #8a5a2b $cream  #8a5a2b $cream #8a5a2b"
    "100           100  #1c1c20 $cream  #1c1c20 $cream #1c1c20"
    "500           500  #5e3fa3 $cream  #5e3fa3 $cream #5e3fa3"
    "1000          1K   #c47f1e $cream  #c47f1e $cream #c47f1e"
    "5000          5K   #b03e6c $cream  #b03e6c $cream #b03e6c"
    "10000         10K  #177f86 $cream  #177f86 $cream #177f86"
    "25000         25K  #6b7b2b $cream  #6b7b2b $cream #6b7b2b"
    "50000         50K  #4b5d73 $cream  #4b5d73 $cream #4b5d73"
    "100000        100K #8e1f3f $gold   #8e1f3f $cream #8e1f3f"
    "500000        500K #2f3e8c $gold   #2f3e8c $cream #2f3e8c"
    "1000000       1M   #1c1c20 $gold   #1c1c20 $cream $goldRim"
    "5000000       5M   #b3232f $gold   #b3232f $cream $goldRim"
    "10000000      10M  #2c5fa8 $gold   #2c5fa8 $cream $goldRim"
    "50000000      50M  #8a5a2b $gold   #8a5a2b $cream $goldRim"
    "100000000     100M #1e7b47 $gold   #1e7b47 $cream $goldRim"
    "500000000     500M #5e3fa3 $gold   #5e3fa3 $cream $goldRim"
    "1000000000    1B   $goldRim #1c1c20 #1c1c20 $cream #1c1c20"
    "5000000000    5B   $goldRim #b3232f #b3232f $cream #b3232f"
    "10000000000   10B  $goldRim #2c5fa8 #2c5fa8 $cream #2c5fa8"
    "50000000000   50B  $goldRim #8a5a2b #8a5a2b $cream #8a5a2b"
    "100000000000  100B $goldRim #1e7b47 #1e7b47 $cream #1e7b47"
    "500000000000  500B $goldRim #5e3fa3 #5e3fa3 $cream #5e3fa3"
    "1000000000000 1T   #141416 $gold   #141416 #f1e2b0 $goldRim"
)
for row in "${chips[@]}"; do
    read -r value label rim spot text inlay ring <<<"$row"
    case ${#label} in
        1) size=66 ;; 2) size=60 ;; 3) size=49 ;; *) size=37 ;;
    esac
    # Inter's figures and capitals stand 0.727 em tall: centre them on the inlay.
    baseline=$(awk -v s="$size" 'BEGIN { printf "%.1f", 106 + 0.3635 * s }')
    sed -e "s|^\( *\.rim { fill: \)[^;]*;|\1$rim;|" \
        -e "s|^\( *\.spot { fill: \)[^;]*;|\1$spot;|" \
        -e "s|^\( *\.value { fill: \)[^;]*; font-size: [0-9]*px;|\1$text; font-size: ${size}px;|" \
        -e "s|^\( *\.inlay { fill: \)[^;]*;|\1$inlay;|" \
        -e "s|^\( *\.ring { fill: none; stroke: \)[^;]*;|\1$ring;|" \
        -e "s|\(<text class=\"value\" x=\"110\" y=\"\)[0-9.]*\(\"[^>]*>\)[^<]*<|\1$baseline\2$label<|" \
        "$svg/chip.svg" >"$work/chip.svg"
    grep -q ">$label</text>" "$work/chip.svg" || { echo "chip $label: template did not take the value" >&2; exit 1; }
    render "$work/chip.svg" "$assets/Chip/chip_$value.png" 220 220
done
render "$svg/chip_glow.svg" "$assets/Chip/chip_glow.png" 220 220

# --- the rest ------------------------------------------------------------------
render "$svg/dealer_button.svg" "$assets/misc/dealer_button.png" 160 160
render "$svg/timer_ring.svg" "$assets/misc/timer_ring.png" 240 240
for i in 0 1 2 3 4 5; do
    render "$svg/avatar_$i.svg" "$assets/avatars/avatar_$i.png" 240 240
done
render "$svg/felt.svg" "$assets/misc/felt.png" 1920 1080

echo "art: $(du -ch "$assets"/cardBack "$assets"/Chip "$assets"/misc "$assets"/avatars "$assets"/JokerCard.png | tail -1 | cut -f1)"
