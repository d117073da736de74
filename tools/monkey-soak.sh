#!/usr/bin/env bash
# Long random play on every edition under the sanitizers: each edition and seed plays TAPS monkey
# taps from a fresh data folder, the driver holding each round to the books. Prints one line a run
# and fails if any run ends with an error, a sanitizer report or a hang.
#   tools/monkey-soak.sh [TAPS] [SEEDS] [PARALLEL] [DRIVER] [DONE_LOG]
# Every edition the driver lists plays seed 1 before any plays seed 2, so that a run cut short
# still covers every game. DONE_LOG, the saved output of an earlier run, skips the runs it passed:
#   tools/monkey-soak.sh 20000 5 4 DRIVER | tee soak.log    # later, to resume:
#   tools/monkey-soak.sh 20000 5 4 DRIVER soak.log | tee -a soak.log
# A failed run's log and data folder are kept, and their place printed.
set -euo pipefail
cd "$(dirname "$0")/.."
taps=${1:-20000}
seeds=${2:-5}
parallel=${3:-5}
driver=${4:-build/asan/bin/baize-drive}
done_log=${5:-}
[[ -x "$driver" ]] || { echo "monkey-soak: build the driver first (cmake --build --preset asan)" >&2; exit 2; }
[[ -z "$done_log" || -r "$done_log" ]] || { echo "monkey-soak: cannot read $done_log" >&2; exit 2; }
out=$(mktemp -d)
export taps driver out QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

play() {
  local edition=$1 seed=$2 log="$out/$1-$2.log" data="$out/data-$1-$2" rc=0
  printf 'seed %s\nwait 3\nmonkey %s\nbankroll\n' "$seed" "$taps" |
    timeout 3600 "$driver" --data-dir "$data" --edition "$edition" >"$log" 2>&1 || rc=$?
  local rounds
  rounds=$(grep -o 'taps=[0-9]* rounds=[0-9]*' "$log" | tail -1 || true)
  if [[ $rc -ne 0 ]] || grep -q '^error\|runtime error\|ERROR: AddressSanitizer' "$log"; then
    echo "FAIL $edition seed $seed (exit $rc): $(grep -m1 '^error\|runtime error\|ERROR:' "$log" || true) [$log]"
    return 1
  fi
  rm -rf "$log" "$data"
  echo "ok   $edition seed $seed: $rounds"
}
export -f play

read -r reply < <(echo games | "$driver" --data-dir "$out/games" 2>/dev/null)
[[ $reply == ok\ * ]] || { echo "monkey-soak: 'games' answered: $reply" >&2; exit 2; }
read -r -a editions <<<"${reply#ok }"
rm -rf "$out/games"

rc=0
for ((seed = 1; seed <= seeds; ++seed)); do
  for edition in "${editions[@]}"; do
    [[ -n "$done_log" ]] && grep -qx "ok   $edition seed $seed: .*" "$done_log" && continue
    echo "$edition $seed"
  done
done | xargs -P "$parallel" -n 2 bash -c 'play "$0" "$1"' || rc=$?
if ((rc == 0)); then
  rm -rf "$out"
else
  echo "monkey-soak: failed runs' logs and data kept in $out"
fi
exit "$rc"
