#!/bin/sh
# One process writes the save, others read it back: vexa save write, save dump, hearts.
set -eu
vexa="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
printf '%s' '{"CoinsCount":321,"HeartCount":12,"LastTime":1000,"HeartTime":100,"user_id":"p1","LevelData":[{"star":3,"bestScore":9000,"isLock":false,"heartCount":1}]}' \
  | "$vexa" save write --data-dir "$dir"
test -s "$dir/Data"
out="$("$vexa" save dump --data-dir "$dir")"
for want in '"CoinsCount":321' '"HeartCount":12' '"user_id":"p1"' '"tarnixVersion":"1.1.0"' \
            '{"bestScore":9000,"heartCount":1,"isLock":false,"star":3}'; do
  case "$out" in *"$want"*) ;; *) echo "dump lacks $want: $out"; exit 1 ;; esac
done
# Another key cannot read it: the defaults come back.
case "$("$vexa" save dump --data-dir "$dir" --key 0123456789abcdef)" in
  *'"CoinsCount":0'*) ;; *) echo "a wrong key read the save"; exit 1 ;;
esac
hearts="$("$vexa" hearts --data-dir "$dir" --now 1800)"
test "$hearts" = '{"HeartTime":500,"LastTime":1800,"curHearts":14,"curTime":500,"isUnlimited":false}' \
  || { echo "hearts: $hearts"; exit 1; }
case "$("$vexa" save dump --data-dir "$dir")" in
  *'"HeartCount":14'*) ;; *) echo "hearts were not saved"; exit 1 ;;
esac
if printf 'not json' | "$vexa" save write --data-dir "$dir" 2>/dev/null; then echo "bad input accepted"; exit 1; fi
if "$vexa" hearts --data-dir "$dir" 2>/dev/null; then echo "hearts without --now accepted"; exit 1; fi
echo ok
