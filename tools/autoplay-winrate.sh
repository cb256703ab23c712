#!/usr/bin/env bash
# How the autopilot fares on one level: plays the first attempt of level LEVEL once per seed
# 1..SEEDS, each from a store that has just reached it, and prints the summary lines and then
# the levels won and the driven seconds of the won ones (the figure to hold a stage's length
# against), and for each stage of the won levels the median driven seconds it took and by when
# half and nine tenths of its zombies were dead (where a stage's time goes: reaching the
# crowds, ploughing through them or hunting the last ones). For tuning stages:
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

attempt() {  # attempt SEED: its stage lines and its summary line
  local store
  store=$(mktemp -d)
  # A returning player who has won the levels before this one.
  printf '{"entries":{"CurUserLevel":%d,"GameCount":3,"GameInCount":3},"version":1}\n' $((LEVEL - 1)) >"$store/prefs.json"
  # Printed in one write, so the attempts running side by side never mix their lines.
  local out
  out=$("$DD_BIN" --headless --autoplay --levels 1 --stage-times --seed "$1" --data-dir "$store" \
    ${CONTENT:+--content "$CONTENT"} 2>/dev/null | grep '^level\|^stage' || echo "seed $1: no summary line")
  printf '%s\n' "$out"
  rm -rf "$store"
}
export -f attempt

# Each attempt's stage lines come just before its level line.
all=$(seq 1 "$SEEDS" | xargs -P "$JOBS" -I{} bash -c 'attempt {}')
lines=$(grep -v '^stage' <<<"$all" || true)
echo "$lines"
won=$(grep -c ' won ' <<<"$lines" || true)
echo "level $LEVEL: won $won of $SEEDS"
# Field 15 is the driven seconds: "level L scene S stages a/b killed K money M won seconds X driven D ..."
grep ' won ' <<<"$lines" | awk '{print $15}' | sort -n |
  awk '{a[NR] = $1; s += $1} END {if (NR) printf "driven seconds of a won level: median %.1f, mean %.1f, %.1f to %.1f\n", a[int((NR + 1) / 2)], s / NR, a[1], a[NR]}'
# "stage L.S zombies Z killed K driven D half H nine-tenths N" lines of the won levels.
awk '/^stage/ {held[++n] = $0; next} /^level/ {if (/ won /) for (i = 1; i <= n; ++i) print held[i]; n = 0}' <<<"$all" |
  awk '{split($2, ls, "."); s = ls[2]; k[s]++; d[s, k[s]] = $8; h[s, k[s]] = $10; t[s, k[s]] = $12; z[s] = $4}
       function median(a, s, n,   i, j, v, tmp) {
         for (i = 1; i <= n; ++i) v[i] = a[s, i]
         for (i = 2; i <= n; ++i)  # insertion sort: a hundred values
           for (j = i; j > 1 && v[j - 1] > v[j]; --j) {tmp = v[j]; v[j] = v[j - 1]; v[j - 1] = tmp}
         return v[int((n + 1) / 2)]
       }
       END {
         for (s = 1; s in k; ++s)
           printf "stage %d (%d zombies): median driven seconds %.1f, half of them dead by %.1f, nine tenths by %.1f\n",
             s, z[s], median(d, s, k[s]), median(h, s, k[s]), median(t, s, k[s])
       }'
