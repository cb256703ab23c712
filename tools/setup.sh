#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, and nothing else.
# Fast when everything is present: one dpkg-query, no network.
set -euo pipefail

PACKAGES=(
  # toolchain and test tools
  cmake ninja-build g++ clang pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  # engine libraries
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libopenal-dev nlohmann-json3-dev
  libboost-dev libstb-dev libfreetype-dev libtinygltf-dev libimgui-dev fonts-dejavu-core fonts-league-spartan
  # GL without a display (SDL offscreen driver) and the null audio device
  libgl1-mesa-dri libegl1 libegl-mesa0 libopenal1
  # content tools: the spoken praise clips of the sound maker; the game-folder dependency check
  espeak-ng python3
)

# With --web also the browser build's: the compiler, the test's browser, and the packaging tools
# (brotli, font subsetting, Vorbis encoding).
if [[ ${1:-} == --web ]]; then
  PACKAGES+=(emscripten chromium brotli fonttools vorbis-tools dpkg-dev)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  else
    echo "setup: these Debian packages are missing and installing them needs root:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi

export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Runs apt-get with the given arguments. Another install holding the package lock (an unattended
# upgrade, a second terminal) is waited for, with a message, for up to LOCK_WAIT seconds.
LOCK_WAIT=${LOCK_WAIT:-900}
apt_run() {
  local waited=0
  while true; do
    if $SUDO apt-get -o DPkg::Lock::Timeout=60 "$@" >"$log" 2>&1; then return 0; fi
    if ! grep -qE 'Could not get lock|Unable to acquire|is another process using it' "$log"; then return 1; fi
    if (( waited >= LOCK_WAIT )); then
      echo "setup: another package install still holds the lock after ${waited} s" >&2
      return 1
    fi
    echo "setup: another package install holds the lock; waiting for it (${waited} s so far)"
    sleep 10
    waited=$((waited + 70))
  done
}

if ! apt_run update -qq; then
  cat "$log" >&2
  echo "setup: apt-get update failed: is the Debian archive reachable from this machine?" >&2
  exit 1
fi
if ! apt_run install -y -qq --no-install-recommends "${missing[@]}"; then
  cat "$log" >&2
  echo "setup: apt-get install failed for: ${missing[*]}" >&2
  exit 1
fi
echo "setup: done"
