#!/bin/sh
# vexa codec and vexa level dump, as a level designer runs them.
set -eu
vexa="$1"
src="$2"
fx="$src/tests/fixtures"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "tools_check: $*"; exit 1; }

# The empty text: 32 digits and no line break; it decodes to nothing, exit 0.
printf '' | "$vexa" codec encode > "$dir/empty.hex"
[ "$(wc -c < "$dir/empty.hex")" -eq 32 ] || fail "empty text does not encode to 32 digits"
"$vexa" codec decode < "$dir/empty.hex" > "$dir/empty.out" || fail "encoded empty text does not decode"
[ ! -s "$dir/empty.out" ] || fail "encoded empty text decodes to something"

# The known vector both ways; white space around an encoded text is ignored.
"$vexa" codec encode < "$fx/codec/small_level.json" > "$dir/small.hex"
cmp -s "$dir/small.hex" "$fx/codec/small_level.hex" || fail "encode differs from the known vector"
{ printf '  \n'; cat "$fx/codec/small_level.hex"; printf '\r\n'; } | "$vexa" codec decode > "$dir/small.json"
cmp -s "$dir/small.json" "$fx/codec/small_level.json" || fail "decode differs from the known vector"

# Another key; a text that does not decode says so and exits 1.
"$vexa" codec encode --key 'another key 16 b' < "$fx/codec/small_level.json" > "$dir/other.hex"
"$vexa" codec decode --key 'another key 16 b' < "$dir/other.hex" | cmp -s - "$fx/codec/small_level.json" \
  || fail "--key does not round-trip"
set +e
"$vexa" codec decode < "$dir/other.hex" > "$dir/out" 2> "$dir/err"
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "a wrong key exits $rc, not 1"
[ "$(cat "$dir/err")" = "decode failed" ] || fail "a wrong key prints '$(cat "$dir/err")'"
[ ! -s "$dir/out" ] || fail "a failed decode printed output"

# level dump: plain and encoded files give the same board under one seed,
# and the board is the one the fixture describes.
"$vexa" codec encode < "$fx/board/level_target.json" > "$dir/level.enc"
"$vexa" level dump "$fx/board/level_target.json" --plain --seed 7 > "$dir/plain.dump"
"$vexa" level dump "$dir/level.enc" --seed 7 > "$dir/enc.dump"
cmp -s "$dir/plain.dump" "$dir/enc.dump" || fail "encoded and plain level differ"
cmp -s "$dir/plain.dump" "$fx/board/level_target.dump.json" || fail "level dump differs: $(cat "$dir/plain.dump")"

# Bad input: one line, non-zero.
for args in "dump $fx/board/level_target.json" "dump $dir/missing.json" "dump $fx/board/level_target.json --seed x" \
            "dump" "print $fx/board/level_target.json"; do
  set +e
  # shellcheck disable=SC2086
  "$vexa" level $args > "$dir/out" 2> "$dir/err"
  rc=$?
  set -e
  [ "$rc" -ne 0 ] || fail "level $args exits 0"
  [ "$(wc -l < "$dir/err")" -eq 1 ] || fail "level $args prints: $(cat "$dir/err")"
done
echo "tools_check: ok"
