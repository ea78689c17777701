#!/usr/bin/env bash
# What playing costs: the game in a window under Xvfb, against a floor
# program that only clears and presents at the same frame rate.
#
#   bench/play_cost.sh [--level NAME] [--seconds N] [--play-level NAME] [--play-seconds N]
#
# 1. Idle: the game sits on --level (default dirt_and_emeralds) for --seconds
#    (default 20) with nobody at the keys; then the floor program runs as
#    long in a window of the same size. Each one's CPU time (user + system,
#    from /proc/PID/stat) is taken from 2 seconds after it started to its
#    end, and printed as % of one core, with their ratio, and the time from
#    starting the game to its first frame on screen.
# 2. Play: the game plays --play-level (default physics_demo, the largest
#    shipped level) for --play-seconds (default 60) under a script of keys
#    and pointer moves, and reports its worst and mean frame times; the
#    floor then runs for --seconds in a window of that level's size, for its
#    own worst frame (clear and present) to set them against.
#
# Needs the release build (make build) and Xvfb (Debian package xvfb,
# installed here when run as root).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${GLEAMHOLLOW_BUILD:-$here/build/release}
level=dirt_and_emeralds seconds=20 play_level=physics_demo play_seconds=60
while [ $# -gt 0 ]; do
  case "$1" in
    --level) level=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --play-level) play_level=$2; shift 2 ;;
    --play-seconds) play_seconds=$2; shift 2 ;;
    *) echo "usage: $0 [--level NAME] [--seconds N] [--play-level NAME] [--play-seconds N]" >&2; exit 2 ;;
  esac
done
for n in "$seconds" "$play_seconds"; do
  case "$n" in ''|*[!0-9]*) echo "play_cost: seconds must be whole numbers" >&2; exit 2 ;; esac
  [ "$n" -ge 3 ] || { echo "play_cost: runs must last at least 3 seconds" >&2; exit 2; }
done
for f in gleamhollow gleamhollow_present_floor; do
  [ -x "$build/$f" ] || { echo "play_cost: $build/$f is missing; run make build first" >&2; exit 1; }
done
if ! command -v Xvfb >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb >/dev/null
  else
    echo "play_cost: needs Xvfb: sudo apt-get install -y xvfb" >&2; exit 1
  fi
fi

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
  kill -TERM "$pid"
  wait "$pid" || { echo "play_cost: $1 failed" >&2; exit 1; }
  percent=$(awk -v c=$((c1 - c0)) -v hz="$ticks" -v ms=$((t1 - t0)) 'BEGIN { printf "%.2f", 100 * c / hz / (ms / 1000) }')
}

# stat FILE KEY: a value of the game's frame timings.
stat() { awk -v k="$2" '$1 == k { print $2 }' "$1"; }

scene_size() {
  local file=$here/levels/$1.scene
  [ -f "$file" ] || file=$1
  awk '$1 == "size" { print $2 * 32, $3 * 32; exit }' "$file"
}

# 1. Idle.
started=$(now_ms)
measure "$seconds" "$build/gleamhollow" --scene "$level" --data-dir "$work/data" --frame-stats "$work/idle.txt"
game_percent=$percent
first_present=$(stat "$work/idle.txt" first_present_unix_ms)
read -r w h < <(scene_size "$level")
measure "$seconds" "$build/gleamhollow_present_floor" "${w:-512}" "${h:-416}" 60 >/dev/null
floor_percent=$percent

# 2. Play: keys held in turn (right, down, left, up, half a second each) and
# the pointer swept across the scene, over the whole run.
frames=$((play_seconds * 60))
awk -v n="$frames" 'BEGIN {
  split("right down left up", keys, " ")
  for (f = 30; f < n; f += 60) {
    k = keys[int(f / 60) % 4 + 1]
    print f, "key_down", k; print f + 30, "key_up", k
    print f + 15, "pointer", (f * 7) % 640, (f * 3) % 480
  }
}' > "$work/play.input"
measure "$play_seconds" "$build/gleamhollow" --scene "$play_level" --data-dir "$work/data" \
  --input "$work/play.input" --frame-stats "$work/play.txt"
play_percent=$percent
read -r w h < <(scene_size "$play_level")
measure "$seconds" "$build/gleamhollow_present_floor" "${w:-512}" "${h:-416}" 60 > "$work/floor_play.txt"

ms() { awk -v us="$1" 'BEGIN { printf "%.2f", us / 1000 }'; }
echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)"
echo "renderer: $(stat "$work/idle.txt" renderer) under Xvfb"
echo
printf '%-44s %s\n' "idle on $level ($seconds s): game" "$game_percent % of one core"
printf '%-44s %s\n' "floor: clear and present at 60 frames/s" "$floor_percent % of one core"
printf '%-44s %s\n' "ratio game / floor" "$(awk -v a="$game_percent" -v b="$floor_percent" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')"
printf '%-44s %s\n' "frames presented while idle" "$(stat "$work/idle.txt" presented) of $(stat "$work/idle.txt" frames)"
printf '%-44s %s\n' "first frame on screen after start" "$((first_present - started)) ms (the first frame's own work: $(ms "$(stat "$work/idle.txt" first_frame_us)") ms)"
printf '%-44s %s\n' "play on $play_level ($play_seconds s): game" "$play_percent % of one core"
printf '%-44s %s\n' "worst frame in play (after the first)" "$(ms "$(stat "$work/play.txt" worst_frame_us)") ms"
printf '%-44s %s\n' "  of which the game's own work at most" "$(ms "$(stat "$work/play.txt" worst_work_us)") ms (the rest is the present)"
printf '%-44s %s\n' "floor's worst frame at that size" "$(ms "$(stat "$work/floor_play.txt" worst_frame_us)") ms (mean $(ms "$(stat "$work/floor_play.txt" mean_frame_us)") ms)"
printf '%-44s %s\n' "mean frame in play" "$(ms "$(stat "$work/play.txt" mean_frame_us)") ms"
printf '%-44s %s\n' "frames presented in play" "$(stat "$work/play.txt" presented) of $(stat "$work/play.txt" frames)"
