#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds each (default 60),
# one after the other, and stops at the first finding.
#
#   scripts/fuzz.sh [SECONDS] [TARGET ...]
#
# Builds the fuzz preset (clang with libFuzzer; on Debian `apt-get install -y
# clang` brings both), seeds each target's corpus in build/fuzz/corpus/ from
# the repository's own files, and feeds it the target's dictionary from
# fuzz/. A finding is left in build/fuzz/findings/ and the script exits
# non-zero; turn it into a small fixture in the unit tests.
#
# The targets keep one game for many runs (fuzz/shared_game.h), so libFuzzer's
# own leak check after every run that keeps memory is left off
# (-detect_leaks=0); AddressSanitizer still checks for leaks when each
# target ends.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(scene_file_fuzz input_script_fuzz progress_file_fuzz progress_values_fuzz level_file_fuzz level_values_fuzz
           container_fuzz settings_fuzz run_file_fuzz)
fi

if ! command -v clang++ >/dev/null; then
  echo "fuzzing needs clang with libFuzzer: apt-get install -y clang" >&2
  exit 1
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-6}"

# The repository's own files each target starts from.
seeds() {
  case "$1" in
    scene_file_fuzz) ls levels/*.scene ;;
    input_script_fuzz) ls levels/solutions/*.input ;;
    progress_file_fuzz) ls fuzz/seeds/progress_file/* ;;
    progress_values_fuzz) ls fuzz/seeds/progress_values/* ;;
    level_file_fuzz) ls fuzz/seeds/level_file/* ;;
    level_values_fuzz) ls fuzz/seeds/level_values/* ;;
    container_fuzz) ls fuzz/seeds/container/* ;;
    settings_fuzz) ls fuzz/seeds/settings/* ;;
    run_file_fuzz) ls fuzz/seeds/run_file/* ;;
    *) echo "no seeds known for $1" >&2; return 1 ;;
  esac
}

mkdir -p build/fuzz/findings
for target in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  for f in $(seeds "$target"); do cp "$f" "$corpus/"; done
  echo "== $target: $seconds s"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "build/fuzz/fuzz/$target" "$corpus" \
      -dict="fuzz/${target%_fuzz}.dict" \
      -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=30 -detect_leaks=0 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/findings/$target-"
done
echo "no findings"
