#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
cd "${VEXA_BUILD_DIR:-$root/build}"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --output-on-failure -j "$jobs" --timeout 600
