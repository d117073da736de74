#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds, and runs every test without a display:
# first under AddressSanitizer and UndefinedBehaviorSanitizer, then in the release build.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh
# The cloud tests start their own etcd; without it they say why and skip.
BAIZE_ETCD="$(tools/etcd-for-tests.sh)" || BAIZE_ETCD=""
export BAIZE_ETCD

echo "== formatting"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format-19 --dry-run --Werror "${sources[@]}"

echo "== layers"
tools/check-layers.py

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
# Leak reports from the platform's font and GPU libraries are noise; memory errors still fail.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)

for preset in asan release; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$jobs"
done
