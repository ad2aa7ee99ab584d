#!/bin/sh
# Golden replays of vexa level play, and the answers of vexa bot and
# vexa level check to good and bad input.
# usage: tools_check.sh VEXA SOURCE_DIR
set -u
vexa=$1
src=$2
fx=$src/tests/fixtures/board_rules
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

n=0
grep -v '^#' "$fx/replays.txt" | while IFS='|' read -r level seed moves; do
    n=$((n + 1))
    "$vexa" level play "$src/$level" --plain --seed "$seed" --moves "$moves" > "$tmp/out_$n.jsonl" || {
        echo "replay $n: vexa level play failed"; exit 1; }
    if ! cmp -s "$tmp/out_$n.jsonl" "$fx/replay_$n.jsonl"; then
        echo "replay $n ($level) differs from replay_$n.jsonl:"
        diff "$fx/replay_$n.jsonl" "$tmp/out_$n.jsonl" | head -5
        exit 1
    fi
done || fail=1

# Once a level is over (here its single move is spent) no move is taken.
sed 's/"moveLimit": 25/"moveLimit": 1/' "$src/assets/levels/data1/level_4.json" > "$tmp/one_move.json"
"$vexa" level play "$tmp/one_move.json" --plain --seed 7 --moves "0,2:1,2 0,7:1,7 0,7:1,7" > "$tmp/over.jsonl"
if [ "$(grep -c '"valid":true' "$tmp/over.jsonl")" -ne 1 ] || grep -q '"line":-' "$tmp/over.jsonl"; then
    echo "moves were taken after the level was over:"; cut -c1-60 "$tmp/over.jsonl"; fail=1
fi

expect_fail() {  # a bad call must exit non-zero with one line on stderr
    if "$@" > /dev/null 2> "$tmp/err"; then echo "accepted: $*"; fail=1; fi
    if [ "$(wc -l < "$tmp/err")" -ne 1 ]; then echo "not one line of error for: $*"; fail=1; fi
}
level=$src/tests/fixtures/board_rules/props.json
expect_fail "$vexa" level play "$level" --plain --moves "0,0:0,1"
expect_fail "$vexa" level play "$level" --plain --seed 1 --moves "0,0-0,1"
expect_fail "$vexa" level play "$level" --seed 1 --moves "0,0:0,1"
expect_fail "$vexa" bot "$level" --plain --games 0 --seed 1
expect_fail "$vexa" bot "$level" --plain --games 2 --seed 1 --policy clever
expect_fail "$vexa" bot "$tmp/missing.json" --plain --games 2 --seed 1

out=$("$vexa" bot "$level" --plain --games 3 --seed 4 --policy greedy)
for key in games wins winRate meanStars meanScore meanMovesLeft movesPerSecond; do
    case $out in *"\"$key\":"*) ;; *) echo "bot output lacks $key: $out"; fail=1 ;; esac
done

"$vexa" level check "$level" --plain --games 3 > "$tmp/ok.json" || { echo "a good level failed the check"; fail=1; }
if "$vexa" level check "$fx/broken_level.json" --plain --games 3 > "$tmp/bad.json"; then
    echo "a broken level passed the check"; fail=1
fi
for problem in "unknown piece code" "unknown floor string" "portal entrances" "ice 1 lies outside" \
    "lists no target"; do
    grep -q "$problem" "$tmp/bad.json" || { echo "check missed: $problem"; cat "$tmp/bad.json"; fail=1; }
done
"$vexa" level dump "$level" --plain > /dev/null || { echo "level dump stopped working"; fail=1; }
"$vexa" level play --help | grep -q "level play" || { echo "no help for level play"; fail=1; }
exit $fail
