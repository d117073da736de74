#!/bin/bash
# Renders the interface icons, cream on transparent, from Debian's
# bootstrap-icons package into assets/icons/<name>.png at 96 x 96 px
# (twice a 48-unit icon).
#
# Needs: bootstrap-icons, rsvg-convert (librsvg2-bin).
set -euo pipefail

size=96
colour='#f4efe2'  # cream, the colour of the interface's text
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/assets/icons"
src=/usr/share/bootstrap-icons/svg
[[ -d $src ]] || src="$(dirname "$(dpkg -L bootstrap-icons | grep -m1 '/svg/.*\.svg$')")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# our name               bootstrap-icons name      used for
icons=(
    "grid                   grid-3x3-gap-fill"      # the menu
    "speedometer            speedometer2"           # game speed
    "bar_chart              bar-chart-fill"         # statistics
    "question_circle        question-circle-fill"   # help and rules
    "gear                   gear-fill"              # settings
    "x                      x-lg"                   # close
    "arrow_counterclockwise arrow-counterclockwise" # rebet
    "trash                  trash-fill"             # clear the bets
    "volume_up              volume-up-fill"
    "volume_mute            volume-mute-fill"
    "music                  music-note-beamed"
    "chevron_left           chevron-left"
    "chevron_right          chevron-right"
    "trophy                 trophy-fill"
    "gift                   gift-fill"
    "lock                   lock-fill"
    "person_circle          person-circle"
    "star                   star-fill"
    "star_outline           star"
    "plus                   plus-lg"
    "minus                  dash-lg"
    "check                  check-lg"
    "info_circle            info-circle-fill"
    "ticket                 ticket-perforated-fill" # the daily free tickets
    "chat                   chat-dots-fill"         # contact us
)

mkdir -p "$out"
for row in "${icons[@]}"; do
    read -r name upstream <<<"$row"
    sed "s/currentColor/$colour/g" "$src/$upstream.svg" >"$work/icon.svg"
    rsvg-convert -w "$size" -h "$size" "$work/icon.svg" -o "$out/$name.png"
done

{
    echo "Icons (*.png in this folder): Bootstrap Icons, from Debian's bootstrap-icons"
    echo "package, rendered white at ${size} x ${size} pixels by tools/art/make_icons.sh."
    echo
    echo "Copyright (c) 2019-2021 The Bootstrap Authors"
    echo
    # The licence's own paragraph: "License: MIT" followed by indented text.
    awk '/^License: MIT$/ { body = 1; next } body && /^ / { print; next } { body = 0 }' \
        /usr/share/doc/bootstrap-icons/copyright | sed -e 's/^ \.$//' -e 's/^ //'
} >"$out/LICENSE"
grep -q 'Permission is hereby granted' "$out/LICENSE" || { echo "MIT text not found in the package's copyright file" >&2; exit 1; }

echo "icons: ${#icons[@]} in $out"
