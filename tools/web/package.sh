#!/usr/bin/env bash
# Puts the browser build's site together in build/web/site/: the shell page, the game's
# JavaScript and WebAssembly, and one data package holding content/ (at /content) and a desktop
# build's generated content (at /generated) with the fonts cut down to the glyphs the game
# shows and the sounds in Ogg Vorbis. Every file also gets a brotli (.br) and a gzip (.gz) copy for the server to send.
#   tools/web/package.sh GENERATED_CONTENT_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
generated=$1
site=build/web/site
stage=build/web/package
rm -rf "$site" "$stage"
mkdir -p "$site" "$stage"

cp -r "$generated" "$stage/generated"
glyphs=$(/usr/bin/python3 tools/web/font-glyphs.py .)
for font in "$stage"/generated/Fonts/*.ttf; do
  pyftsubset "$font" --text="$glyphs" --output-file="$font.subset" --layout-features='*' --no-hinting \
    --desubroutinize 2>/dev/null
  mv "$font.subset" "$font"
done

# Sounds as Ogg Vorbis (the engine reads both; a fifth of the WAV download). Voice-quality
# 3 keeps the synthesised effects clean at 22 kHz mono.
for wav in "$stage"/generated/Sound/*.wav; do
  oggenc -Q -q 3 -o "${wav%.wav}.ogg" "$wav"
  rm "$wav"
done

# The data package's loader finds deaddrift.data next to the page.
(cd "$stage" && /usr/share/emscripten/tools/file_packager deaddrift.data \
  --preload "$OLDPWD/content@/content" "generated@/generated" --js-output=deaddrift.data.js 2>&1 >/dev/null |
  { grep -v -e 'FORCE_FILESYSTEM' || true; } >&2)  # the game links with it; the packager reminds anyway
cp "$stage/deaddrift.data" "$stage/deaddrift.data.js" "$site/"
cp build/web/game/deaddrift.js build/web/game/deaddrift.wasm "$site/"
cp tools/web/index.html "$site/"
for f in "$site"/*; do
  brotli -q 11 -f -o "$f.br" "$f"
  gzip -9 -k -f -n "$f"
done
