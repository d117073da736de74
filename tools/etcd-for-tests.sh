#!/usr/bin/env bash
# The shared cloud database for the tests and for trying the app against it: Debian's etcd-server
# package, downloaded and unpacked into build/etcd-package once, never installed as a service.
#
#   tools/etcd-for-tests.sh            prints the path of the server binary (fetching it if absent)
#   tools/etcd-for-tests.sh --serve    runs it on 127.0.0.1:2379 with its data in build/etcd-data
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${BAIZE_ETCD_CACHE:-$root/build/etcd-package}"
binary="$cache/usr/bin/etcd"

if [[ ! -x "$binary" ]]; then
  mkdir -p "$cache"
  (
    cd "$cache"
    if ! ls etcd-server_*.deb >/dev/null 2>&1; then
      # A clean machine may not have the package lists yet.
      apt-get download etcd-server >/dev/null 2>&1 || { apt-get update -qq >/dev/null 2>&1 || true; apt-get download etcd-server >/dev/null 2>&1; }
    fi
    dpkg -x etcd-server_*.deb .
  ) >&2 || { echo "etcd-for-tests: could not fetch etcd-server" >&2; exit 1; }
fi

if [[ "${1:-}" == "--serve" ]]; then
  data="${2:-$root/build/etcd-data}"
  mkdir -p "$data"
  exec "$binary" --name baize --data-dir "$data" \
    --listen-client-urls http://127.0.0.1:2379 --advertise-client-urls http://127.0.0.1:2379 \
    --listen-peer-urls http://127.0.0.1:2380 --initial-advertise-peer-urls http://127.0.0.1:2380 \
    --initial-cluster baize=http://127.0.0.1:2380
fi
echo "$binary"
