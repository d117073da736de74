#!/usr/bin/env bash
# Installs what is missing, builds, and opens Baize.
#   ./run.sh [--edition GAME] [--data-dir DIR]    build and play
#   ./run.sh --build-only                          build baize, baize-drive, baize-bench and baize-measure only
set -euo pipefail
cd "$(dirname "$0")"

build_only=0
app_args=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build-only) build_only=1; shift ;;
    --edition|--data-dir)
      [[ $# -ge 2 ]] || { echo "run.sh: $1 needs a value" >&2; exit 2; }
      app_args+=("$1" "$2"); shift 2 ;;
    -h|--help) sed -n '2,4p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "run.sh: unknown option '$1' (try --help)" >&2; exit 2 ;;
  esac
done

tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
[[ $build_only -eq 1 ]] && exit 0
exec build/release/bin/baize "${app_args[@]}"
