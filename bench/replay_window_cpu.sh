#!/usr/bin/env bash
# The window replaying the large race (81 boats of about 10,800 points, tools/race-sim "large"):
# the process's CPU time (user + system) over some seconds of play, as a share of one core.
#   DISPLAY=:99 bench/replay_window_cpu.sh [program] [race folder] [seconds]
# program: the built qarvel (default build/bin/qarvel); race folder: what race_sim.py wrote
# (default build/large-race, made when missing); seconds: 10. The display should be 1600 x 1000
# (Xvfb :99 -screen 0 1600x1000x24). The play is measured from 15 s after the start, once the
# splash has gone and the replay runs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$here/build/bin/qarvel}"
race="${2:-$here/build/large-race}"
seconds="${3:-10}"
: "${DISPLAY:?set DISPLAY to a 1600 x 1000 X display}"
if [ ! -f "$race/raceadmin/large.txt" ]; then
    python3 "$here/tools/race-sim/race_sim.py" large "$race" >/dev/null
fi
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
# The program folder is the program's own: the sample's coastline, icons and help, the race.
folder="$work/program"
mkdir -p "$folder" "$work/home" "$work/shim"
cp "$program" "$folder/qarvel"
for d in coastline ya help attachment; do cp -r "$here/sample/$d" "$folder/"; done
for d in raceadmin gpsdat winddat; do
    mkdir -p "$folder/$d"
    ln -s "$(cd "$race/$d" && pwd)"/* "$folder/$d/"
done
printf 'large.txt\r\n' >"$folder/raceadmin/racefile.st"
printf '#!/bin/sh\n' >"$work/shim/xdg-open" && chmod +x "$work/shim/xdg-open"
env QT_ENABLE_HIGHDPI_SCALING=0 TMPDIR="$work" HOME="$work/home" PATH="$work/shim:$PATH" \
    "$folder/qarvel" >"$work/log" 2>&1 &
pid=$!
sleep 15
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks); w0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); w1=$(date +%s.%N)
awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v w0="$w0" -v w1="$w1" \
    'BEGIN { printf "replay of the large race: %.1f%% of a core (%.2f s CPU over %.1f s)\n", 100 * t / hz / (w1 - w0), t / hz, w1 - w0 }'
