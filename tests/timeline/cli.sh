#!/bin/sh
# vexa timeline dump / trace on small documents, and its answers to bad input.
set -eu
vexa="$1"
fixtures="$2"
cr="$(printf '\r')"

dump="$("$vexa" timeline dump "$fixtures/dump.json" 2>/dev/null)"
first="$(printf '%s\n' "$dump" | head -1)"
test "$first" = "AATimeLineLayerWithSize: {width: 100, height: 50, anchorX: 0.5, anchorY: 0.5}$cr" \
  || { echo "dump starts with: $first"; exit 1; }
case "$dump" in *"-->-->-->AATimeLineSprite: {spriteFrameName: star.png}$cr"*) ;; *) echo "no nested sprite"; exit 1 ;; esac

want="$(printf '%s\n' '0.250 sound ding.mp3' '0.250 start 2' '0.500 start 1' '1.000 complete 1' \
                      '1.000 complete 2' '1.000 finish')"
got="$("$vexa" timeline trace "$fixtures/trace.json" --seconds 3 2>/dev/null)"
test "$got" = "$want" || { echo "trace:"; echo "$got"; exit 1; }
# Twice as fast: the track takes half the time; in and out points and sounds stay.
want="$(printf '%s\n' '0.250 sound ding.mp3' '0.250 start 2' '0.500 start 1' '0.500 complete 1' \
                      '1.000 complete 2' '1.000 finish')"
got="$("$vexa" timeline trace "$fixtures/trace.json" --seconds 3 --fps 20 --scale 0.5 2>/dev/null)"
test "$got" = "$want" || { echo "trace at scale 0.5:"; echo "$got"; exit 1; }

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$vexa" timeline render "$fixtures/trace.json" --out "$out/frames" --assets "$fixtures" --seconds 0.2 --fps 10 >/dev/null
test -s "$out/frames/frame_0001.png" && test -s "$out/frames/frame_0002.png" && test ! -e "$out/frames/frame_0003.png" \
  || { echo "render wrote:"; ls "$out/frames"; exit 1; }
if "$vexa" timeline render "$fixtures/trace.json" --assets "$fixtures" >/dev/null 2>&1; then echo "render without --out"; exit 1; fi

"$vexa" timeline --help | grep -q 'timeline trace FILE'
for bad in "dump" "dump /no/such/file.json" "trace $fixtures/trace.json --fps 0" \
           "trace $fixtures/trace.json --seconds abc" "trace $fixtures/trace.json --scale" "play $fixtures/trace.json"; do
  # shellcheck disable=SC2086
  if "$vexa" timeline $bad >/dev/null 2>&1; then echo "accepted: timeline $bad"; exit 1; fi
done
printf '{"not": "an array"}' > "$out/bad.json"
if "$vexa" timeline dump "$out/bad.json" 2>/dev/null; then echo "accepted an object"; exit 1; fi
echo ok
