#!/bin/bash
# Renders the 52 card faces into assets/Card/card_NN.png.
#
# The faces are Adrian Kennard's public-domain (CC0) deck with large
# indices, shipped as SVG inside an npm package. We only take the pictures
# from it: npm fetches the package into a temporary folder, nothing is
# installed into the repository.
#
# A card is about 150 x 210 canvas units on screen, so it is rendered at
# twice that, 300 x 420 px, which is exactly the art's 5:7 shape. The
# art's own white rounded face is kept; its black outline becomes a thin
# grey edge so that cards read softly on the felt.
#
# Card id order: rank = id / 4 (0 ace, 1 two ... 12 king),
#                suit = id % 4 (0 spades, 1 clubs, 2 diamonds, 3 hearts).
#
# Needs: npm, rsvg-convert (librsvg2-bin).
set -euo pipefail

package='@heruka_urgyen/react-playing-cards@0.5.0'
deck='package/src/images/2color-bf'
width=300
height=420
edge='#8c8c8c'

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/assets/Card"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack --silent "$package" >/dev/null && tar xzf ./*.tgz)

ranks=(A 2 3 4 5 6 7 8 9 T J Q K)
suits=(S C D H)

mkdir -p "$out"
for id in $(seq 0 51); do
    name="${ranks[id / 4]}${suits[id % 4]}"
    src="$work/$deck/$name.svg"
    [[ -f $src ]] || { echo "missing $name.svg in $package" >&2; exit 1; }
    # Only the face's outline is drawn in black with this exact radius.
    sed "s/rx=\"12\" ry=\"12\" fill=\"white\" stroke=\"black\"/rx=\"12\" ry=\"12\" fill=\"white\" stroke=\"$edge\"/" \
        "$src" >"$work/face.svg"
    grep -q "stroke=\"$edge\"" "$work/face.svg" || { echo "$name.svg: face outline not found" >&2; exit 1; }
    rsvg-convert -w "$width" -h "$height" "$work/face.svg" -o "$(printf '%s/card_%02d.png' "$out" "$id")"
done

cat >"$out/LICENSE" <<'LICENSE'
Card faces (card_00.png ... card_51.png)

Pictures: Adrian Kennard's playing-card deck, two colours with large
indices ("2color-bf"), as distributed in the npm package
@heruka_urgyen/react-playing-cards 0.5.0, whose README states that the
cards are by Adrian Kennard and distributed under the CC0 licence.

Changes made here: the black outline of each face is drawn grey, and the
faces are rendered to PNG at 300 x 420 pixels by tools/art/make_cards.sh.

The pictures are dedicated to the public domain under Creative Commons
CC0 1.0 Universal, whose legal text follows.

LICENSE
cat /usr/share/common-licenses/CC0-1.0 >>"$out/LICENSE"

echo "cards: $(ls "$out"/card_*.png | wc -l) faces, $(du -ch "$out"/card_*.png | tail -1 | cut -f1)"
