#!/usr/bin/env bash
# tools/fuzz.sh TARGET SECONDS   fuzzes one target (or "all", one after the other) for SECONDS each
#
# Builds build/fuzz (the "fuzz" preset: clang 14, libFuzzer, ASan and UBSan), makes the target's
# corpus in build/fuzz/corpus/TARGET from its committed inputs (tests/fuzz/inputs/TARGET) and
# the shipped content that suits it, and runs libFuzzer. A finding is written to
# build/fuzz/findings/TARGET/; once mended, copy it into tests/fuzz/inputs/TARGET/ so that
# ./test replays it for good. The last lines give executions ("#N") and edges covered ("cov:").
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: tools/fuzz.sh TARGET|all SECONDS (targets: $(ls tests/fuzz/inputs | tr '\n' ' '))" >&2; exit 2; }
[[ $# -eq 2 && "$2" =~ ^[0-9]+$ ]] || usage
targets=("$1")
[[ "$1" == all ]] && mapfile -t targets < <(ls tests/fuzz/inputs)
for t in "${targets[@]}"; do [[ -d "tests/fuzz/inputs/$t" ]] || usage; done

[[ -f build/fuzz/build.ninja ]] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-8}" --target dd_fuzz

# Seeds from the shipped content: every model for the loader, the templates and the settings.
seed() {
  local target=$1 corpus=$2
  case "$target" in
    gltf) find build/fuzz/content/Models -name '*.glb' -size -64k -exec cp -n {} "$corpus/" \; 2>/dev/null || true ;;
    template) find content/Prefabs content/Effect -name '*.json' -size -16k | head -n 200 |
                while read -r f; do cp -n "$f" "$corpus/$(echo "$f" | tr / _)"; done ;;
    settings) cp -n content/Config/*.json "$corpus/" ;;
  esac
}

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
for t in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$t" findings="build/fuzz/findings/$t"
  mkdir -p "$corpus" "$findings"
  cp -n "tests/fuzz/inputs/$t"/* "$corpus/"
  seed "$t" "$corpus"
  echo "== $t for ${2}s"
  DD_FUZZ_TARGET="$t" build/fuzz/tests/dd_fuzz -max_total_time="$2" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" 2>&1 |
    grep -E '^#[0-9]+[[:space:]]+(DONE|INITED)|^stat::|ERROR|SUMMARY|Test unit written|^==' || true
done
