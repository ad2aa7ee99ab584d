#!/usr/bin/env bash
# Builds the game and starts it: in a window when a display is there,
# headless otherwise. Extra arguments go to vexa.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
VEXA_TARGET=vexa bash "$root/scripts/build.sh"
exec "${VEXA_BUILD_DIR:-$root/build}/vexa" "$@"
