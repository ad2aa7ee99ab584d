#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (into build-fuzz/) and runs each
# for the given number of seconds (default 30).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
bash "$root/scripts/deps.sh"
build="$root/build-fuzz"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVEXA_FUZZ=ON -DVEXA_TESTS=OFF -DVEXA_BENCH=OFF -DVEXA_SDL=OFF -DVEXA_ASSETS=OFF
fi
cmake --build "$build"
shopt -s nullglob
for f in "$build"/fuzz_*; do
  [ -x "$f" ] || continue
  name="$(basename "$f")"
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/${name#fuzz_}"
  echo "fuzz: $name for ${seconds}s"
  if [ -d "$seeds" ]; then
    "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" "$seeds" 2>"$build/$name.log" \
      || { tail -40 "$build/$name.log"; exit 1; }
  else
    "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" 2>"$build/$name.log" \
      || { tail -40 "$build/$name.log"; exit 1; }
  fi
done
echo "fuzz: done"
