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
  # content tools: the spoken praise clips of the sound maker
  espeak-ng
)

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
if ! $SUDO apt-get update -qq >"$log" 2>&1; then
  cat "$log" >&2
  echo "setup: apt-get update failed: is the Debian archive reachable from this machine?" >&2
  exit 1
fi
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
  cat "$log" >&2
  echo "setup: apt-get install failed for: ${missing[*]}" >&2
  exit 1
fi
rm -f "$log"
echo "setup: done"
