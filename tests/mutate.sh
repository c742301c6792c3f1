#!/usr/bin/env bash
# mutate.sh [MUTANT...]: applies each small edit of tests/mutants (a sed script naming its file
# and what it breaks) to a copy of the sources, builds it and runs the suite, and prints a table
# of the edits that some test caught (killed) and those that passed every test (survived). It
# asserts nothing: a surviving edit is a missing test, or an equivalent edit that deserves a
# comment beside the code. With MUTATE_TARGET=windows the edits of driver.cpp, text.cpp and
# report.cpp (or those named) go into lossless.exe, and the whole runs of the suite run it under
# Wine, consoles included, as make test-windows does.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${MUTATE_DIR:-$root/build-mutate}
mkdir -p "$work/tmp"
# The tests' folders of their own, so that a suite running beside this one can't meet them.
export TMPDIR=$work/tmp
# One copy of the sources and one build, reused: each edit rebuilds only its own file.
rm -rf "$work/src" && mkdir -p "$work/src"
tar -C "$root" --exclude='./build*' --exclude=./dist --exclude=./.git -cf - . | tar -C "$work/src" -xf -
cmake -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null || { echo "the sources don't build"; exit 1; }

mutants=("$@")
if [ "${MUTATE_TARGET:-linux}" = windows ]; then
    cmake -S "$work/src" -B "$work/build-windows" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DLOSSLESS_TESTS=OFF >/dev/null
    build() { cmake --build "$work/build-windows" -j "$(nproc)"; }
    whole=$(sed -n 's/^WHOLE_RUNS = //p' "$root/Makefile")
    suite() {
        WINEDEBUG=-all LOSSLESS_TARGET=windows LOSSLESS_CMD="wine $work/build-windows/lossless.exe" \
            timeout 900 ctest -j "$(nproc)" --timeout 300 --output-on-failure -R "$whole"
    }
    build >/dev/null || { echo "lossless.exe doesn't build"; exit 1; }
    WINEDEBUG=-all wine cmd /c exit >/dev/null 2>&1 </dev/null
    [ ${#mutants[@]} -gt 0 ] ||
        mutants=($(grep -l '^# file: src/\(driver\|text\|report\)\.cpp$' "$root"/tests/mutants/*.sed))
else
    build() { cmake --build "$work/build" -j "$(nproc)"; }
    suite() { timeout 600 ctest -j "$(nproc)" --timeout 120 --output-on-failure -E 'Pause|Console|Prompts'; }
    [ ${#mutants[@]} -gt 0 ] || mutants=("$root"/tests/mutants/*.sed)
fi
killed=0 survived=0
printf '%-28s %-9s %s\n' mutant result "what it breaks"
for m in "${mutants[@]}"; do
    name=$(basename "$m" .sed)
    file=$(sed -n 's/^# file: //p' "$m")
    what=$(sed -n 's/^# breaks: //p' "$m")
    cp "$root/$file" "$work/src/$file"
    sed -i -f <(grep -v '^#' "$m") "$work/src/$file"
    if cmp -s "$root/$file" "$work/src/$file"; then
        result="not-applied"
    elif ! build >"$work/$name.build.log" 2>&1; then
        result="no-build"
    elif (cd "$work/build" && suite >"$work/$name.test.log" 2>&1); then
        result="SURVIVED"; survived=$((survived + 1))
    else
        result="killed"; killed=$((killed + 1))
    fi
    printf '%-28s %-9s %s\n' "$name" "$result" "$what"
    cp "$root/$file" "$work/src/$file"
done
# The sources as they are, so that the next run starts from them.
build >/dev/null
echo "killed $killed, survived $survived of ${#mutants[@]}"
