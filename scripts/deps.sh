#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vexa need,
# but only those that are missing, so a second run costs nothing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang pkg-config python3 python3-pycryptodome
  libjsoncpp-dev zlib1g-dev libssl-dev libpng-dev libpugixml-dev libfreetype-dev
  libsdl2-dev libsdl2-mixer-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  lame fonts-wqy-microhei fonts-dejavu-core xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
