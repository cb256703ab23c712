#!/usr/bin/env bash
# The autoplay soak (not part of ./test): builds the sanitizer build (./test's build/debug),
# plays LEVELS autoplayed levels headless with a fixed SEED under AddressSanitizer and
# LeakSanitizer, and alongside it the same seed again for SECOND levels. Checks: both runs exit
# cleanly (no leak report, no engine error), the second run's summary lines equal the first
# run's, and it prints the resident memory the game reported every RSS_EVERY levels.
#
#   tools/soak-autoplay.sh                      1,000 levels, seed 11, 100 levels again
#   LEVELS=200 SECOND=50 SEED=3 tools/soak-autoplay.sh
#   DD_SOAK_BIN=/path/to/deaddrift tools/soak-autoplay.sh   use an already built binary
#   FLAGS="--take-adverts --ads succeed" tools/soak-autoplay.sh   more flags for both runs
#
# Logs go to OUT (default /tmp/dd-soak-<seed>). Two game processes run at once (two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
LEVELS=${LEVELS:-1000}
SECOND=${SECOND:-100}
SEED=${SEED:-11}
RSS_EVERY=${RSS_EVERY:-50}
BUILD=build/debug
OUT=${OUT:-/tmp/dd-soak-$SEED}

if [[ -z "${DD_SOAK_BIN:-}" ]]; then
  # The sanitizer build ./test uses (ASan + UBSan + LSan).
  ./tools/setup.sh
  [[ -f "$BUILD/build.ninja" ]] || cmake --preset debug >/dev/null
  cmake --build "$BUILD" -j "$(nproc)" --target deaddrift dd_content >/dev/null
  DD_SOAK_BIN="$BUILD/game/deaddrift"
fi
mkdir -p "$OUT"

export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"

play() {  # play LEVELS NAME
  local status=0
  "$DD_SOAK_BIN" --headless --autoplay --levels "$1" --seed "$SEED" --rss-every "$RSS_EVERY" ${FLAGS:-} \
    >"$OUT/$2.out" 2>"$OUT/$2.err" || status=$?
  echo "$status" >"$OUT/$2.status"
}

echo "soak: $LEVELS levels and $SECOND again, seed $SEED${FLAGS:+, $FLAGS}, logs in $OUT"
play "$LEVELS" first &
play "$SECOND" second &
wait

failed=0
for run in first second; do
  status=$(cat "$OUT/$run.status")
  leaks=$(grep -c "LeakSanitizer\|AddressSanitizer" "$OUT/$run.err" || true)
  errors=$(grep -c "^\[error\]" "$OUT/$run.err" || true)
  echo "$run: exit $status, sanitizer reports $leaks, error lines $errors"
  echo "  $(tail -n 1 "$OUT/$run.out")"
  [[ "$status" == 0 && "$leaks" == 0 && "$errors" == 0 ]] || failed=1
done

echo "resident memory (levels played: kB resident, kB heap in use):"
grep "^rss level" "$OUT/first.out" | awk '{printf "  %5d: %d %d\n", $3, $4, $7}'

grep "^level" "$OUT/first.out" | head -n "$SECOND" >"$OUT/first.head"
grep "^level" "$OUT/second.out" >"$OUT/second.levels"
if cmp -s "$OUT/first.head" "$OUT/second.levels"; then
  echo "same seed, same outcome: the first $SECOND levels match line for line"
else
  echo "same seed, different outcome:"
  diff "$OUT/first.head" "$OUT/second.levels" | head -n 10
  failed=1
fi
exit "$failed"
