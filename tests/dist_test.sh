#!/usr/bin/env bash
# dist_test.sh ZIP: unpacks the Windows zip and checks what a user gets: the files it lists,
# CR LF line ends in every text file, a guide that Notepad shows right (UTF-8 with the mark),
# and lossless.exe reaching the verdict of every example under Wine.
set -euo pipefail
export LC_ALL=C # lengths in bytes
zip=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
unzip -q "$zip" -d "$dir"

want=$( (echo lossless.exe; echo OLVASSEL.txt; echo lossless-lepesek.cmd; cd "$(dirname "$0")/.." && ls examples/*.txt) | sort)
got=$(cd "$dir" && find . -type f | sed 's|^\./||' | sort)
if [ "$got" != "$want" ]; then
    printf 'the zip holds:\n%s\nnot:\n%s\n' "$got" "$want"; exit 1
fi

for text in "$dir"/OLVASSEL.txt "$dir"/lossless-lepesek.cmd "$dir"/examples/*.txt; do
    # Every line feed has its CR, and no CR stands alone.
    lf=$(tr -cd '\n' <"$text" | wc -c)
    crlf=$(grep -c $'\r$' "$text" || true)
    cr=$(tr -cd '\r' <"$text" | wc -c)
    if [ "$lf" -eq 0 ] || [ "$lf" -ne "$crlf" ] || [ "$cr" -ne "$lf" ]; then
        echo "$text: not every line ends in CR LF"; exit 1
    fi
done
[ "$(head -c 3 "$dir/OLVASSEL.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    { echo "OLVASSEL.txt does not start with UTF-8's mark"; exit 1; }

export WINEDEBUG=-all
cd "$dir"
for example in examples/*.txt; do
    wine ./lossless.exe "$example" out.txt </dev/null >/dev/null
    case "$example" in
        *-lossy.txt) want=$'\r\n\r\nnem vesztes\xE9gmentes' ;;
        *) want=$'\r\n\r\nvesztes\xE9gmentes' ;;
    esac
    [ "$(tail -c ${#want} out.txt)" = "$want" ] || { echo "$example: wrong verdict"; exit 1; }
done
# The command file runs the trace once for each file dropped on it, and writes the output and
# the page beside each: no exercise is written over another.
cp examples/two-components-lossless.txt "a b.txt"
cp examples/split-on-non-key-lossy.txt second
wine cmd /c lossless-lepesek.cmd "a b.txt" second </dev/null >steps.log
grep -q "^Eredmény: veszteségmentes" steps.log || { echo "lossless-lepesek.cmd: no trace"; exit 1; }
grep -q "^Eredmény: nem veszteségmentes" steps.log || { echo "lossless-lepesek.cmd: one run"; exit 1; }
cmp -s second examples/split-on-non-key-lossy.txt || { echo "lossless-lepesek.cmd: wrote over"; exit 1; }
[ "$(head -c 15 "a b.eredmeny.html")" = "<!DOCTYPE html>" ] || { echo "lossless-lepesek.cmd: no page"; exit 1; }
want=$'\r\n\r\nnem vesztes\xE9gmentes'
[ "$(tail -c ${#want} second.eredmeny)" = "$want" ] ||
    { echo "lossless-lepesek.cmd: no output beside the second"; exit 1; }
echo "dist: $(basename "$zip") holds $(echo "$got" | wc -l) files, all checked"
