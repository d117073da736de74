#!/usr/bin/env bash
# Long random play on every edition under the sanitizers: each edition and seed plays TAPS monkey
# taps from a fresh data folder, the driver holding each round to the books. Prints one line a run
# and fails if any run ends with an error, a sanitizer report or a hang.
#   tools/monkey-soak.sh [TAPS] [SEEDS] [PARALLEL] [DRIVER]
set -euo pipefail
cd "$(dirname "$0")/.."
taps=${1:-20000}
seeds=${2:-5}
parallel=${3:-5}
driver=${4:-build/asan/bin/baize-drive}
[[ -x "$driver" ]] || { echo "monkey-soak: build the driver first (cmake --build --preset asan)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export taps driver out QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

play() {
  local edition=$1 seed=$2 log="$out/$1-$2.log" rc=0
  printf 'seed %s\nwait 3\nmonkey %s\nbankroll\n' "$seed" "$taps" |
    timeout 3600 "$driver" --data-dir "$out/data-$edition-$seed" --edition "$edition" >"$log" 2>&1 || rc=$?
  local rounds
  rounds=$(grep -o 'taps=[0-9]* rounds=[0-9]*' "$log" | tail -1 || true)
  if [[ $rc -ne 0 ]] || grep -q '^error\|runtime error\|ERROR: AddressSanitizer' "$log"; then
    echo "FAIL $edition seed $seed (exit $rc): $(grep -m1 '^error\|runtime error\|ERROR:' "$log" || true)"
    return 1
  fi
  echo "ok   $edition seed $seed: $rounds"
}
export -f play

editions=(JubileeDraw ThreeCardHoldem Stud5 TexasHoldem BlackJack Spanish21)
for edition in "${editions[@]}"; do
  for ((seed = 1; seed <= seeds; ++seed)); do echo "$edition $seed"; done
done | xargs -P "$parallel" -n 2 bash -c 'play "$0" "$1"'
