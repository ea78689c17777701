#!/usr/bin/env bash
# What playing costs in a window, under Xvfb, each figure against a floor
# measured in the same run: a program that only clears and presents a window
# of the same size at the same frame rate (bench/floor/present_floor.cpp).
#
#   bench/play_cost.sh [--map NAME] [--level NAME] [--seconds N]
#                      [--play-level NAME] [--play-seconds N] [--starts N]
#
# 1. Idle on the first level map (--map, default Overworld1) and idle in a
#    level (--level, default dirt_and_emeralds), --seconds each (default 20),
#    nobody at the keys; the floor runs as long at the window's size (the
#    scene with the head-up bar above it). CPU time is user + system time from
#    /proc/PID/stat, from 2 seconds after the start to the end, as % of one
#    core. Goal: the game at most 1.5 times the floor.
# 2. The game's own work in a frame (its frame and drawing, without the
#    present), over a play that opens --level from its tile on the map, plays
#    its solution to the exit and comes back to the map, with the data folder
#    on disk; and over a scripted play of --play-level (default physics_demo)
#    for --play-seconds (default 60). Goal: no frame's work above 2 ms.
# 3. The first frame on screen: the game and the floor started --starts times
#    each (default 5), in turns, from the launch to the first present. Goal:
#    the game's median at most the floor's + 30 ms.
#
# Frame timings come from the game's --frame-stats (percentiles p50, p90,
# p99, p99.9 and the worst). Needs the release build (make build) and Xvfb
# (Debian package xvfb, which scripts/install-deps installs).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${GLEAMHOLLOW_BUILD:-$here/build/release}
map=Overworld1 level=dirt_and_emeralds seconds=20 play_level=physics_demo play_seconds=60 starts=5
usage="usage: $0 [--map NAME] [--level NAME] [--seconds N] [--play-level NAME] [--play-seconds N] [--starts N]"
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
  case "$1" in
    --map) map=$2 ;;
    --level) level=$2 ;;
    --seconds) seconds=$2 ;;
    --play-level) play_level=$2 ;;
    --play-seconds) play_seconds=$2 ;;
    --starts) starts=$2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift 2
done
for n in "$seconds" "$play_seconds" "$starts"; do
  case "$n" in ''|*[!0-9]*) echo "play_cost: counts and seconds must be whole numbers" >&2; exit 2 ;; esac
done
[ "$seconds" -ge 3 ] && [ "$play_seconds" -ge 3 ] || { echo "play_cost: runs must last at least 3 seconds" >&2; exit 2; }
[ "$starts" -ge 1 ] || { echo "play_cost: --starts must be at least 1" >&2; exit 2; }
for f in gleamhollow gleamhollow_present_floor; do
  [ -x "$build/$f" ] || { echo "play_cost: $build/$f is missing; run make build first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "play_cost: needs Xvfb (scripts/install-deps installs it)" >&2; exit 1; }
solution=$here/levels/solutions/$level.all.input
[ -f "$solution" ] || solution=$(ls "$here/levels/solutions/$level".*.input 2>/dev/null | head -n1)
[ -f "$solution" ] || { echo "play_cost: no solution for $level in levels/solutions" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "play_cost: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" SDL_AUDIODRIVER=dummy

ticks=$(getconf CLK_TCK)
bar=40  # the head-up bar above the scene
# cpu_ticks PID: user + system time so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now_ms() { date +%s%3N; }

# measure SECONDS CMD...: runs CMD for SECONDS, then ends it with SIGTERM
# (a close for SDL); sets percent.
measure() {
  local secs=$1; shift
  "$@" &
  local pid=$! c0 c1 t0 t1
  sleep 2
  c0=$(cpu_ticks "$pid"); t0=$(now_ms)
  sleep $((secs - 2))
  c1=$(cpu_ticks "$pid"); t1=$(now_ms)
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || { echo "play_cost: $1 failed" >&2; exit 1; }
  percent=$(awk -v c=$((c1 - c0)) -v hz="$ticks" -v ms=$((t1 - t0)) 'BEGIN { printf "%.2f", 100 * c / hz / (ms / 1000) }')
}

# stat FILE KEY: a value of the frame timings.
stat() { awk -v k="$2" '$1 == k { print $2 }' "$1"; }
ms() { awk -v us="$1" 'BEGIN { printf "%.2f", us / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
# The window of a scene: its size with the bar above it.
window_size() {
  local file=$here/levels/$1.scene
  [ -f "$file" ] || file=$1
  awk -v bar="$bar" '$1 == "size" { print $2 * 32, $3 * 32 + bar; exit }' "$file"
}
row() { printf "%-56s %-34s %s\n" "$1" "$2" "$3"; }

# 1. Idle.
idle() {  # idle SCENE: sets game_percent, floor_percent, presented
  local w h
  measure "$seconds" "$build/gleamhollow" --scene "$1" --data-dir "$work/idle-data" --frame-stats "$work/idle.txt"
  game_percent=$percent
  presented="$(stat "$work/idle.txt" presented) of $(stat "$work/idle.txt" frames)"
  read -r w h < <(window_size "$1")
  measure "$seconds" "$build/gleamhollow_present_floor" "${w:-640}" "${h:-520}" 60 >/dev/null
  floor_percent=$percent
}
idle "$map"
map_game=$game_percent map_floor=$floor_percent map_presented=$presented
idle "$level"
level_game=$game_percent level_floor=$floor_percent level_presented=$presented

# 2. Work per frame. A play through the map, with the solution's keys, and
# the scripted play: keys held in turn (right, down, left, up, half a
# second each) and the pointer swept across the scene.
finish_seconds=$(awk '/^t / { t = $2 + 0 } END { print int((t * 10 + 30) / 60) + 8 }' "$solution")
measure "$finish_seconds" "$build/gleamhollow" --scene "$level" --via-map --input "$solution" \
  --data-dir "$work/finish-data" --frame-stats "$work/finish.txt"
finished=$(ls "$work/finish-data"/*.input 2>/dev/null | wc -l)
frames=$((play_seconds * 60))
awk -v n="$frames" 'BEGIN {
  split("right down left up", keys, " ")
  for (f = 30; f < n; f += 60) {
    k = keys[int(f / 60) % 4 + 1]
    print f, "key_down", k; print f + 30, "key_up", k
    print f + 15, "pointer", (f * 7) % 640, (f * 3) % 480
  }
}' > "$work/play.input"
measure "$play_seconds" "$build/gleamhollow" --scene "$play_level" --data-dir "$work/play-data" \
  --input "$work/play.input" --frame-stats "$work/play.txt"
play_percent=$percent
read -r w h < <(window_size "$play_level")
"$build/gleamhollow_present_floor" "${w:-640}" "${h:-520}" 60 $((seconds * 60)) > "$work/floor_play.txt"

# 3. The first frame on screen, in turns; each run ends by itself after a
# second of frames.
read -r w h < <(window_size "$map")
for i in $(seq "$starts"); do
  t0=$(now_ms)
  "$build/gleamhollow" --scene "$map" --data-dir "$work/start-data" --frames 60 --frame-stats "$work/start.txt"
  echo $(( $(stat "$work/start.txt" first_present_unix_ms) - t0 )) >> "$work/game_starts"
  t0=$(now_ms)
  "$build/gleamhollow_present_floor" "${w:-640}" "${h:-520}" 60 60 > "$work/floor_start.txt"
  echo $(( $(stat "$work/floor_start.txt" first_present_unix_ms) - t0 )) >> "$work/floor_starts"
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
best() { sort -n "$1" | head -n1; }
game_start=$(median "$work/game_starts") floor_start=$(median "$work/floor_starts")

echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "renderer: $(stat "$work/idle.txt" renderer) under Xvfb"
echo
row "figure" "measured" "goal"
row "idle on $map: game / floor" "$(ratio "$map_game" "$map_floor") ($map_game % / $map_floor %)" "<= 1.5"
row "  frames presented" "$map_presented" ""
row "idle in $level: game / floor" "$(ratio "$level_game" "$level_floor") ($level_game % / $level_floor %)" "<= 1.5"
row "  frames presented" "$level_presented" ""
row "own work, $level via $map, exit and back" \
  "worst $(ms "$(stat "$work/finish.txt" worst_work_us)") ms" "<= 2 ms"
row "  p50 / p90 / p99 / p99.9" \
  "$(ms "$(stat "$work/finish.txt" work_p50_us)") / $(ms "$(stat "$work/finish.txt" work_p90_us)") / $(ms "$(stat "$work/finish.txt" work_p99_us)") / $(ms "$(stat "$work/finish.txt" work_p999_us)") ms" ""
row "  runs kept in the data folder" "$finished" "at least 1"
row "own work, scripted play on $play_level" "worst $(ms "$(stat "$work/play.txt" worst_work_us)") ms" "<= 2 ms"
row "  p50 / p90 / p99 / p99.9" \
  "$(ms "$(stat "$work/play.txt" work_p50_us)") / $(ms "$(stat "$work/play.txt" work_p90_us)") / $(ms "$(stat "$work/play.txt" work_p99_us)") / $(ms "$(stat "$work/play.txt" work_p999_us)") ms" ""
row "  whole frames (present included), worst / p99.9" \
  "$(ms "$(stat "$work/play.txt" worst_frame_us)") / $(ms "$(stat "$work/play.txt" frame_p999_us)") ms" ""
row "  floor's frames at that size, worst / p99.9" \
  "$(ms "$(stat "$work/floor_play.txt" worst_frame_us)") / $(ms "$(stat "$work/floor_play.txt" frame_p999_us)") ms" ""
row "  CPU of the play" "$play_percent % of one core" ""
row "first frame on screen: game / floor, median" "$game_start / $floor_start ms (+$((game_start - floor_start)) ms)" "<= floor + 30 ms"
row "  best of $starts" "$(best "$work/game_starts") / $(best "$work/floor_starts") ms" ""
row "  the game's first frame's own work" "$(ms "$(stat "$work/start.txt" first_frame_us)") ms" ""
