#!/usr/bin/env bash
# One game in every build: replays every level's solution scripts, and a short
# seeded soak over every level, with each given build of gleamhollow, twice
# each, and checks that every run ends in the same state hash.
#
#   scripts/check-hashes.sh BINARY...     (e.g. the release, debug and asan builds)
#
# Exits non-zero, naming the run, when two hashes differ.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: scripts/check-hashes.sh BINARY..." >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each run gets a data folder of its own: a progress file left by one run
# would change the next.
run() {
  local data
  data="$(mktemp -d "$work/data.XXXX")"
  "$@" --data-dir "$data" | grep '^hash '
}

runs=()
for solution in levels/solutions/*.input; do
  name="$(basename "$solution" .input)"
  # A level may have several solutions: NAME.exit.input, NAME.blue.input, ...
  scene="levels/${name%%.*}.scene"
  [ -f "$scene" ] || { echo "no scene for $solution" >&2; exit 2; }
  runs+=("--headless --scene $scene --input $solution --frames 3000 --hash")
done
runs+=("--soak 200 --seed 29 --hash")

status=0
for args in "${runs[@]}"; do
  first=""
  for binary in "$@"; do
    for repeat in 1 2; do
      # shellcheck disable=SC2086
      got="$(run "$binary" $args)"
      if [ -z "$first" ]; then
        first="$got"
      elif [ "$got" != "$first" ]; then
        echo "state hashes differ: $binary (run $repeat) $args" >&2
        diff <(echo "$first") <(echo "$got") >&2 || true
        status=1
      fi
    done
  done
  echo "same hash in every build: $args ($(echo "$first" | wc -l) hashes)"
done
exit $status
