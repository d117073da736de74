#!/usr/bin/env bash
# Pictures of the tables in play for the README: builds the driver if needed, plays each
# table headless with real taps from a fresh data folder and a fixed seed, and writes one PNG a
# table into docs/screenshots/.
#
#   tools/screenshots.sh [WIDTH HEIGHT]        default 1280 720
#
# The same seed deals the same cards and the same computer moves every run, and a fixed calendar
# shows the same count-down to the next free tickets: a run makes the same pictures as the last.
set -euo pipefail
cd "$(dirname "$0")/.."

width=${1:-1280}
height=${2:-720}
out=docs/screenshots
driver=build/release/bin/baize-drive
calendar=2026-06-01T09:30:00Z
# Past this a picture is heavy for a web page; the felt's grain is most of its bytes.
max_kb=400

cmake --preset release >/dev/null
cmake --build --preset release --target baize-drive >/dev/null
mkdir -p "$out"

# shoot FILE SEED GAME COMMANDS: opens GAME at the window size, plays COMMANDS (one a line) and
# takes the picture. Any command the driver refuses stops the script with its answer, and the
# picture of the last good run stays.
shoot() {
  local file="$out/$1.png" taken="$out/.$1.png" seed=$2 game=$3 commands=$4 answers
  if ! answers=$(printf 'size %s %s\nseed %s\nopen %s\nwait 2\n%s\nshot %s\n' \
    "$width" "$height" "$seed" "$game" "$commands" "$taken" |
    "$driver" --calendar "$calendar" 2>/dev/null); then
    rm -f "$taken"
    echo "screenshots: $game: $(grep -v '^ok' <<<"$answers" | head -1)" >&2
    exit 1
  fi
  mv "$taken" "$file"
  local kb=$(($(stat -c %s "$file") / 1024))
  echo "$file ${width}x${height} ${kb} KB"
  ((kb <= max_kb)) || echo "screenshots: $file is over $max_kb KB" >&2
}

# Ante 50 and a Bonus bet of 10, no C5; the flop bet made, the turn to decide.
shoot jubilee_draw 7 JubileeDraw "tap chip25
tap chip25
tap okAnte
wait 1
tap enterBonusBet
wait 1
tap chip10
tap okBonus
wait 2
tap noBetC5
wait 5
tap bet
wait 4"

# Ante 50 and a Pair bet of 25; the first bet made, the second to decide.
shoot three_card_holdem 11 ThreeCardHoldem "tap chip25
tap chip25
tap okAnte
wait 2
tap enterPair
wait 1
tap chip25
tap deal
wait 8
tap bet
wait 5"

# Four computer players; the user shows a card and calls to the end: the showdown of a main pot
# and two side pots.
shoot stud5 7 Stud5 "tap play
wait 6
tap card0
wait 6
tap check
wait 15
tap call
wait 10
tap call
wait 9"

# The user on the button calls the big blind; the flop is out.
shoot texas_holdem 7 TexasHoldem "tap play
wait 10
tap call
wait 8"

# The blackjack tables' buttons are named by their order in BlackjackButton: button0 confirms
# the bet, button10 enters the Match the Dealer bet and button12 confirms it, button4 splits.
# A bet of 50 and a Match the Dealer bet of 10, then the cards.
blackjack_bets="tap chip25
tap chip25
tap button0
wait 1
tap button10
wait 1
tap chip5
tap chip5
tap button12
wait 8"

# 11 against the dealer's 2.
shoot blackjack 4 BlackJack "$blackjack_bets"

# A pair of tens split into two hands.
shoot spanish21 8 Spanish21 "$blackjack_bets
tap button4
wait 5"

# Ante 50 and a power play of 25, no six-card bonus; the raise to decide.
shoot caribbean_stud 7 StudPoker "tap chip25
tap chip25
tap okAnte
wait 1
tap skipSixCard
wait 1
tap enterPowerPlay
wait 1
tap chip25
tap deal
wait 10"

# Ante and blind 50 and a Trips bet of 10; checked before the flop, the flop to decide.
shoot ultimate_holdem 7 UltimateTexasHoldem "tap chip25
tap chip25
tap okAnte
wait 1
tap enterTrips
wait 1
tap chip10
tap okTrips
wait 1
tap noBadBeat
wait 1
tap noSixCard
wait 8
tap check
wait 6"

# The hand set by the house way, its help open.
shoot pai_gow 7 PaiGow "wait 3
tap houseWay
wait 2"

# Ante 50 and a pair plus bet of 25; play or fold to decide.
shoot three_card_poker 7 ThreeCardPoker "tap chip25
tap chip25
tap okAnte
wait 1
tap enterPairPlus
wait 1
tap chip25
tap okPairPlus
wait 1
tap skipSixCard
wait 9"

# Ante 25 and a three-card bonus of 25; three antes on the first street, the second to decide.
shoot mississippi_stud 7 MisStud "tap chip25
tap okAnte
wait 1
tap enterThreeCard
wait 1
tap chip25
tap okThreeCard
wait 1
tap skipSixCard
wait 5
tap bet3
wait 4"

# Three bets of 25; the first bet to pull back or let ride.
shoot let_it_ride 7 LetItRide "tap chip25
tap okAnte
wait 1
tap skipThreeCard
wait 1
tap skipSixCard
wait 6"

# 50 on the hand and 5 on Lucky Lady, which has lost by the first decision.
shoot lucky_lady 7 LuckyLadyBlackjack "tap chip25
tap chip25
wait 0.5
tap button0
wait 1
tap button10
wait 1
tap chip5
wait 0.5
tap button12
wait 8"

# 50 on each hand and a poker bet that two pair has already paid; a pair of fives to play.
shoot caribbean_blackjack 7 CaribbeanBlackjack "tap chip25
tap spot1
wait 1
tap button0
wait 1
tap plus
wait 0.5
tap button10
wait 8"

# Ante 50 and 5 on Ace Plus, lost to no ace; play or fold.
shoot three_card_blackjack 7 ThreeCardBlackjack "tap chip25
tap chip25
tap okAnte
wait 1
tap enterAcePlus
wait 1
tap chip5
tap deal
wait 6"

# Half the bankroll on spades, the race under way.
shoot horse_race 7 HorseRace "tap deal
wait 3
tap skip
wait 1
tap startBet
wait 1.5
tap okBet
wait 12"

# Spades, a pair and straight up, settled by king high.
shoot poker_bo 7 PokerBo "tap chip25
wait 0.5
tap spades
wait 0.6
tap pair
wait 0.6
tap straightUp
wait 0.6
tap deal
wait 6"

# The slot machine, opened from the bar's ticket button over Sic Bo, after a spin.
shoot slot_machine 7 Sicbo "tap slotMachine
wait 1.5
drag lever leverEnd
wait 9"

# 50 on big and 5 each on a total, a pair and a face; three fives rolled.
shoot sicbo 7 Sicbo "tap chip25
tap spot0
wait 0.6
tap spot0
wait 0.6
tap chip5
tap spot20
wait 0.6
tap spot34
wait 0.6
tap spot48
wait 0.6
tap spot48
wait 0.6
tap start
wait 10"

# Seven seats of four cards each; the first bet called.
shoot omaha 7 OmahaPoker "tap play
wait 10
tap call
wait 8"

# A drill under way: the set-up's rules, a soft hand answered wrong and the right play named.
shoot blackjack_trainer 7 BlackjackTrainer "tap confirm
wait 1
tap confirm
wait 2.6
tap button7
wait 2"

# The user banks against six seats; one seat revealed against the banker's 13.
shoot ban_luck 7 BanLuck "tap okWager
wait 34
tap reveal3
wait 5"

# Three hands at five credits: two cards held and drawn to, the top hand's two pair paid.
shoot video_poker 7 VideoPoker "tap price2
tap confirmRebuy
wait 1
tap hands
tap betMax
tap deal
wait 3
tap card0_0
tap card0_1
tap draw
wait 6"

# Ante and super bonus 50 and Queen Up 25, no six-card bonus; a pair of sixes, raise or fold.
shoot crazy_four 7 CrazyFourPoker "tap chip25
tap chip25
tap okAnte
wait 1
tap enterQueenUp
wait 1
tap chip25
tap okQueenUp
wait 1
tap skipSixCard
wait 12"

# Ante 50 and a flush bet of 25 paid on five hearts; fold or raise one or two antes.
shoot high_card_flush 8 HighCardFlush "tap chip25
tap chip25
tap okAnte
wait 1
tap enterFlush
wait 1
tap chip25
tap okFlush
wait 1
tap skipStraightFlush
wait 14"

# Ante 50, insured, both re-bets made: king high, the sixth card to buy or surrender.
shoot bonus_six 7 BonusSix "tap chip25
tap chip25
tap okAnte
wait 1
tap enterInsurance
wait 6
tap rebetAnte
wait 3
tap rebetAnte
wait 5"

# Red Dog, ante 50: a king and a nine, three cards spread, the raise to decide.
shoot red_dog 7 RedDog "tap chip25
tap chip25
tap okAnte
wait 5"

# Baccarat, the wager and the tie bet: seven all, the tie paid.
shoot baccarat 7 Baccarat "tap tieToggle
tap deal
wait 8"

# Hi-Lo, ante 50: the up card, higher or lower to guess.
shoot hi_lo 7 HiLo "tap chip25
tap chip25
tap deal
wait 5"

# Casino War, ante 50 and a tie bet of 25: the cards turned.
shoot casino_war 7 CasinoWar "tap chip25
tap chip25
tap okAnte
wait 1
tap enterTie
wait 1
tap chip25
tap deal
wait 4"

# Poker War, ante 50 and a perfect match of 25: the card to trade, stand on or raise.
shoot poker_war 7 PokerWar "tap chip25
tap chip25
tap okAnte
wait 1
tap enterPerfectMatch
wait 1
tap chip25
tap deal
wait 4"
