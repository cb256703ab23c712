#!/usr/bin/env bash
# Builds the browser version into build/web/site/ (what ./play --web serves and ./test --web
# tests): the Debian packages it needs, the web libraries (once), the content tools natively
# (the release tree's generated content), the game with the web preset, then the package.
set -euo pipefail
cd "$(dirname "$0")/../.."
./tools/setup.sh --web
./tools/web/deps.sh
export NODE_PATH=/usr/share/nodejs
[[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target dd_content >/dev/null
[[ -f build/web/build.ninja ]] || cmake --preset web >/dev/null
# The link reads the page's start-up script; a changed one links again.
[[ tools/web/pre.js -nt build/web/game/deaddrift.js ]] && rm -f build/web/game/deaddrift.js
cmake --build --preset web -j "$(nproc)" --target deaddrift >/dev/null
./tools/web/package.sh build/release/content
