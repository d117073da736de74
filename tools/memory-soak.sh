#!/usr/bin/env bash
# Plays many rounds over many changes of table in the headless app and samples its resident
# memory after each change: memory must stay flat once the first tenth of the run is behind it.
#
#   tools/memory-soak.sh [ROUNDS] [SWITCHES] [DRIVER]
#
# Defaults: 2000 rounds, 200 changes, build/release/bin/baize-drive. Every table of the registry
# takes its turn. Prints one sample a change ("switch N game rounds rss_kb"), then the figures;
# exits 1 when the last tenth's median lies more than 10 % above the second tenth's.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds_wanted=${1:-2000}
switches=${2:-200}
driver=${3:-build/release/bin/baize-drive}
per_switch=$(((rounds_wanted + switches - 1) / switches))
chunk=40

coproc DRIVE { "$driver" 2>/dev/null; }
ask() {
  echo "$1" >&"${DRIVE[1]}"
  IFS= read -r answer <&"${DRIVE[0]}"
  [[ $answer == ok* ]] || { echo "memory-soak: '$1' answered: $answer" >&2; exit 2; }
}
# The number an answer gives as NAME=N among its other words; none is a fault of the driver.
field() {
  local word
  for word in $answer; do
    [[ $word =~ ^$1=([0-9]+)$ ]] && { echo "${BASH_REMATCH[1]}"; return; }
  done
  echo "memory-soak: no $1 in: $answer" >&2
  exit 2
}

ask games
read -r -a games <<<"${answer#ok }"
((${#games[@]})) || { echo "memory-soak: the build has no games" >&2; exit 2; }

samples=()
rounds=0
for ((s = 1; s <= switches; s++)); do
  game=${games[$(((s - 1) % ${#games[@]}))]}
  ask "open $game"
  here=0
  tries=0
  while ((here < per_switch && tries < 50)); do
    ask "monkey $chunk"
    played=$(field rounds)
    here=$((here + played))
    tries=$((tries + 1))
  done
  rounds=$((rounds + here))
  ask memory
  rss=$(field rss_kb)
  samples+=("$rss")
  echo "switch $s $game rounds=$rounds rss_kb=$rss"
done
exec {DRIVE[1]}>&-
wait "$DRIVE_PID" || true

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
tenth=$((switches / 10 > 0 ? switches / 10 : 1))
early=$(median "${samples[@]:tenth:tenth}")
late=$(median "${samples[@]: -tenth}")
[[ $early =~ ^[0-9]+$ && $late =~ ^[0-9]+$ ]] || { echo "memory-soak: too few samples to compare" >&2; exit 2; }
peak=$(printf '%s\n' "${samples[@]}" | sort -n | tail -1)
echo "rounds $rounds over $switches changes of table"
echo "rss after the first tenth ${early} KB, over the last tenth ${late} KB, peak ${peak} KB"
awk -v early="$early" -v late="$late" 'BEGIN {
  growth = (late - early) * 100 / early
  printf "growth after the first tenth %+.1f %%\n", growth
  exit growth > 10 ? 1 : 0
}'
