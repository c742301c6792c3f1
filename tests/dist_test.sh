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
[ "$(cd "$dir" && ls -A)" = lossless ] || { echo "the zip's top holds more than lossless/"; exit 1; }

# Every file under one folder, lossless/, so that "extract here" keeps them together.
want=$( (echo lossless.exe; echo OLVASSEL.txt; echo lossless-lepesek.cmd; cd "$(dirname "$0")/.." && ls examples/*.txt) | sed 's|^|lossless/|' | sort)
got=$(cd "$dir" && find . -type f | sed 's|^\./||' | sort)
if [ "$got" != "$want" ]; then
    printf 'the zip holds:\n%s\nnot:\n%s\n' "$got" "$want"; exit 1
fi

for text in "$dir"/lossless/OLVASSEL.txt "$dir"/lossless/lossless-lepesek.cmd "$dir"/lossless/examples/*.txt; do
    # Every line feed has its CR, and no CR stands alone.
    lf=$(tr -cd '\n' <"$text" | wc -c)
    crlf=$(grep -c $'\r$' "$text" || true)
    cr=$(tr -cd '\r' <"$text" | wc -c)
    if [ "$lf" -eq 0 ] || [ "$lf" -ne "$crlf" ] || [ "$cr" -ne "$lf" ]; then
        echo "$text: not every line ends in CR LF"; exit 1
    fi
done
[ "$(head -c 3 "$dir/lossless/OLVASSEL.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    { echo "OLVASSEL.txt does not start with UTF-8's mark"; exit 1; }

export WINEDEBUG=-all
cd "$dir/lossless"
for example in examples/*.txt; do
    wine ./lossless.exe "$example" out.txt </dev/null >/dev/null
    case "$example" in
        *-lossy.txt) want=$'\r\n\r\nnem vesztes\xE9gmentes' ;;
        *) want=$'\r\n\r\nvesztes\xE9gmentes' ;;
    esac
    [ "$(tail -c ${#want} out.txt)" = "$want" ] || { echo "$example: wrong verdict"; exit 1; }
done
# The command file runs the trace once for each file dropped on it (one, two, three of them,
# with a blank, an ampersand, an accent, no extension), writes the output and the page beside
# each, opens each page (LOSSLESS_OPEN stands for the browser) and waits once, at the end: no
# exercise is written over another. Explorer quotes a name only where it holds a blank.
cp examples/two-components-lossless.txt "a b.txt"
cp examples/split-on-non-key-lossy.txt "c & d.txt"
cp examples/bcnf-split-lossless.txt "$(printf '\xc3\xa9kezet')"
accented=$(printf '\xc3\xa9kezet')
drop() { LC_ALL=C.UTF-8 LOSSLESS_OPEN=echo wine cmd /c lossless-lepesek.cmd "$@" </dev/null >steps.log 2>&1; }
opened() { grep -a -c '^"Z:.*\.html"' steps.log || true; }
for n in 1 2 3; do
    rm -f -- *.eredmeny* "$accented.html"
    names=("a b.txt" "c & d.txt" "$accented")
    drop "${names[@]:0:$n}"
    [ "$(grep -a -c '^Eredmény: ' steps.log)" -eq "$n" ] || { echo "lossless-lepesek.cmd: $n drops"; cat steps.log; exit 1; }
    [ "$(opened)" -eq "$n" ] || { echo "lossless-lepesek.cmd: $(opened) pages opened of $n"; exit 1; }
    [ "$(grep -a -c 'Press any key' steps.log)" -eq 1 ] || { echo "lossless-lepesek.cmd: not one wait"; exit 1; }
    [ "$(head -c 15 "a b.eredmeny.html")" = "<!DOCTYPE html>" ] || { echo "lossless-lepesek.cmd: no page"; exit 1; }
    if [ "$n" -ge 2 ]; then
        cmp -s "c & d.txt" examples/split-on-non-key-lossy.txt || { echo "lossless-lepesek.cmd: wrote over"; exit 1; }
        want=$'\r\n\r\nnem vesztes\xE9gmentes'
        [ "$(tail -c ${#want} "c & d.eredmeny.txt")" = "$want" ] ||
            { echo "lossless-lepesek.cmd: no output beside the second"; exit 1; }
        grep -aq 'A lépések weblapja: Z:.*c & d.eredmeny.html' steps.log ||
            { echo "lossless-lepesek.cmd: the page's full name"; exit 1; }
    fi
    if [ "$n" -eq 3 ]; then
        [ -f "$accented.eredmeny" ] && [ -f "$accented.html" ] ||
            { echo "lossless-lepesek.cmd: no output or page beside a name without an extension"; exit 1; }
    fi
done
# Dropped by Explorer, whose command line quotes a name only where it holds a blank: cmd cuts the
# arguments at the & of an unquoted a&b.txt, and the names are read from the whole line. Wine's
# cmd keeps no such line of its own, so the test gives it as Windows would, in the environment
# (where a variable of that name stands before cmd's own on Windows too), and the arguments as cmd
# cut them. Wine 8's cmd takes no substring of a variable read with !…! either, which the command
# file's reading of the line needs: there the case is skipped, and says so.
printf '@echo off\r\nset "v=ab"\r\nsetlocal EnableDelayedExpansion\r\necho [!v:~1!]\r\n' >substring.cmd
if [ "$(WINEDEBUG=-all wine cmd /c substring.cmd </dev/null 2>&1 | tr -d '\r')" != "[b]" ]; then
    echo "dist: skipped the names of Explorer's command line: this cmd takes no !v:~1!"
else
rm -f -- *.eredmeny* "$accented.html"
cp examples/two-components-lossless.txt "a&b.txt"
folder="Z:$(pwd | tr / '\\')"
CMDCMDLINE="C:\\windows\\system32\\cmd.exe /c \"\"$folder\\lossless-lepesek.cmd\" \"$folder\\a b.txt\" $folder\\a&b.txt $folder\\$accented\"" \
    drop "$folder\\a b.txt" "$folder\\a"
[ "$(grep -a -c '^Eredmény: ' steps.log)" -eq 3 ] && [ "$(opened)" -eq 3 ] &&
    [ "$(grep -a -c 'Press any key' steps.log)" -eq 1 ] ||
    { echo "lossless-lepesek.cmd: the names of Explorer's command line"; cat steps.log; exit 1; }
[ -f "a b.eredmeny.txt" ] && [ -f "a&b.eredmeny.txt" ] && [ -f "a&b.eredmeny.html" ] &&
    [ -f "$accented.eredmeny" ] && cmp -s "a&b.txt" examples/two-components-lossless.txt ||
    { echo "lossless-lepesek.cmd: no output beside a dropped a&b.txt"; ls; exit 1; }
fi
rm -f substring.cmd
# Double-clicked, with nothing dropped: the input's name typed, or a file dragged (in quotes).
rm -f -- *.eredmeny*
printf '"Z:%s\\a b.txt"\r\n' "$(pwd | tr / '\\')" |
    LC_ALL=C.UTF-8 LOSSLESS_OPEN=echo wine cmd /c lossless-lepesek.cmd >steps.log 2>&1
grep -aq "^Input neve: " steps.log && [ -f "a b.eredmeny.txt" ] && [ "$(opened)" -eq 1 ] ||
    { echo "lossless-lepesek.cmd: the name asked for"; cat steps.log; exit 1; }
echo "dist: $(basename "$zip") holds $(echo "$got" | wc -l) files, all checked"
