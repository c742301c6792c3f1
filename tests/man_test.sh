#!/usr/bin/env bash
# man_test.sh PAGE: the manual page is read without a warning, and has its sections.
set -euo pipefail
page=$1
warnings=$(groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || { printf '%s\n' "$warnings"; exit 1; }
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { printf '%s\n' "$warnings"; exit 1; }
for section in NAME SYNOPSIS DESCRIPTION "INPUT FILE" OPTIONS "EXIT STATUS" EXAMPLES; do
    grep -q "^\.SH \"\?$section\"\?$" "$page" || { echo "$page: no section $section"; exit 1; }
done
echo "man: $page reads without warnings"
