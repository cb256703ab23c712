#!/usr/bin/env bash
# ./play --web [game flags]: builds the browser version, serves it on 127.0.0.1 (port
# DD_WEB_PORT, 8080 by default) and prints the page's address; the game flags go in its
# ?args=. Stop the server with Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/../.."
./tools/web/build.sh
query=""
if [[ $# -gt 0 ]]; then
  query="?args=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(" ".join(sys.argv[1:])))' "$@")"
fi
echo "Open this address in a browser (Ctrl-C stops the server):"
exec python3 tools/web/serve.py build/web/site "${DD_WEB_PORT:-8080}" "$query"
