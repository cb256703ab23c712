#!/usr/bin/env bash
# How the autopilot fares on one level: plays the first attempt of level LEVEL once per seed
# 1..SEEDS, each from a store that has just reached it, and prints the summary lines and then
# the levels won and the driven seconds of the won ones (the figure to hold a stage's length
# against). For tuning stages:
#
#   tools/autoplay-winrate.sh 2                 level 2, seeds 1 to 100
#   SEEDS=20 CONTENT=/tmp/my-content tools/autoplay-winrate.sh 3   an edited copy of content/
#   DD_BIN=build/debug/game/deaddrift tools/autoplay-winrate.sh 1
#
# Needs the Release build (./play or ./bench builds it). Runs JOBS games at once (default: the
# number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
LEVEL=${1:?usage: tools/autoplay-winrate.sh LEVEL}
SEEDS=${SEEDS:-100}
JOBS=${JOBS:-$(nproc)}
export DD_BIN=${DD_BIN:-build/release/game/deaddrift} CONTENT=${CONTENT:-} LEVEL
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
[[ -x "$DD_BIN" ]] || { echo "no game binary at $DD_BIN (build it with ./play or ./bench)" >&2; exit 1; }

attempt() {  # attempt SEED: one summary line
  local store
  store=$(mktemp -d)
  # A returning player who has won the levels before this one.
  printf '{"entries":{"CurUserLevel":%d,"GameCount":3,"GameInCount":3},"version":1}\n' $((LEVEL - 1)) >"$store/prefs.json"
  "$DD_BIN" --headless --autoplay --levels 1 --seed "$1" --data-dir "$store" ${CONTENT:+--content "$CONTENT"} 2>/dev/null |
    grep '^level' || echo "seed $1: no summary line"
  rm -rf "$store"
}
export -f attempt

lines=$(seq 1 "$SEEDS" | xargs -P "$JOBS" -I{} bash -c 'attempt {}')
echo "$lines"
won=$(grep -c ' won ' <<<"$lines" || true)
echo "level $LEVEL: won $won of $SEEDS"
# Field 15 is the driven seconds: "level L scene S stages a/b killed K money M won seconds X driven D ..."
grep ' won ' <<<"$lines" | awk '{print $15}' | sort -n |
  awk '{a[NR] = $1; s += $1} END {if (NR) printf "driven seconds of a won level: median %.1f, mean %.1f, %.1f to %.1f\n", a[int((NR + 1) / 2)], s / NR, a[1], a[NR]}'
