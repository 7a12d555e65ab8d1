#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Heliora 3D need,
# and only those that are missing. Safe to run any number of times.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins libqt6opengl6-dev libgl-dev
  libgl1-mesa-dri libglx-mesa0 libegl-mesa0
  xvfb xauth openbox x11-utils imagemagick fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "install-deps: installing ${missing[*]}"
start=$SECONDS
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done in $((SECONDS - start)) s"
