#!/bin/bash
# Remakes every generated asset: card faces, our own art, icons, fonts, sounds.
# Each script can also be run alone; see the head of each for what it needs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/make_cards.sh"
"$here/make_art.sh"
"$here/make_horses.sh"
"$here/make_icons.sh"
"$here/make_game_icons.sh"
"$here/make_emoticons.sh"
"$here/make_slot_machine.sh"
"$here/copy_fonts.sh"
"$here/../sound/make_sounds.sh"
