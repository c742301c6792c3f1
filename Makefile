# The front door: make, make test, make run.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
EXAMPLE ?= examples/ullman-five-components-lossless.txt

.PHONY: all test test-html mutate test-sanitize fuzz windows test-windows dist test-dist install test-install run \
    bench bench-large climb-tails clean

CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

all:
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

test: all
	@grep -q '^LOSSLESS_HAVE_GTEST:INTERNAL=ON' $(BUILD)/CMakeCache.txt || \
	    { echo "make test needs GoogleTest: install libgtest-dev"; exit 1; }
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The pages of --html opened in headless Chromium: the examples and a table of cases.
test-html: all
	tests/html_test.py $(BUILD)/lossless examples

# lossless.exe for Windows, cross-compiled with MinGW-w64 and linked statically.
windows:
	cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	    -DCMAKE_BUILD_TYPE=Release -DLOSSLESS_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-windows -j $(JOBS)

# The tests that run the built program whole, which another build can run too.
WHOLE_RUNS = E2e|Examples|Exam\.|Pause|Options|Prompts|Pages|Console|Hints|Encodings|Files|Trace|Summary|Sheet

# The end-to-end table against lossless.exe under Wine. The first start makes Wine's prefix,
# once, before the rows run side by side.
test-windows: all windows
	WINEDEBUG=-all wine cmd /c exit >/dev/null 2>&1 </dev/null
	WINEDEBUG=-all LOSSLESS_TARGET=windows LOSSLESS_CMD="wine $(CURDIR)/build-windows/lossless.exe" \
	    ctest --test-dir $(BUILD) -R '$(WHOLE_RUNS)' --output-on-failure -j $(JOBS)

# dist/lossless-VERSION-windows-x86_64.zip: lossless.exe, OLVASSEL.txt and the examples, the
# text files with CR LF line ends, packed by CPack.
dist: windows
	cd build-windows && cpack -G ZIP -B $(CURDIR)/dist
	rm -rf dist/_CPack_Packages

# The zip unpacked: its listing, its line ends, and the examples run by its lossless.exe.
test-dist: dist
	tests/dist_test.sh dist/lossless-*-windows-x86_64.zip

# The program in PREFIX/bin and its manual page in PREFIX/share/man/man1.
PREFIX ?= /usr/local
install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

# The end-to-end table against a binary installed in a temporary folder, and the manual page
# read with warnings turned into failures.
test-install: all
	rm -rf $(BUILD)/installed
	$(MAKE) install PREFIX=$(CURDIR)/$(BUILD)/installed
	LOSSLESS_CMD=$(CURDIR)/$(BUILD)/installed/bin/lossless \
	    ctest --test-dir $(BUILD) -R '$(WHOLE_RUNS)' --output-on-failure -j $(JOBS)
	tests/man_test.sh $(BUILD)/installed/share/man/man1/lossless.1

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS="-DLOSSLESS_SANITIZE=address,undefined $(CMAKE_FLAGS)"

# The fuzzer on whole runs, FUZZ_SECONDS long, one worker a core; it fails on any finding.
FUZZ_SECONDS ?= 60
fuzz:
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DLOSSLESS_FUZZ=ON -DLOSSLESS_TESTS=OFF -DLOSSLESS_SANITIZE=address,undefined $(CMAKE_FLAGS)
	cmake --build build-fuzz -j $(JOBS) --target lossless_fuzz
	mkdir -p build-fuzz/corpus build-fuzz/findings
	cd build-fuzz && ./lossless_fuzz -max_total_time=$(FUZZ_SECONDS) -fork=$(JOBS) \
	    -max_len=65536 -artifact_prefix=findings/ corpus ../fuzz/corpus

# Only the program is built, no test, so that a fresh clone runs the example in seconds; the
# build's own chatter goes, its errors and warnings (on standard error) stay. Then the example's
# run as a user sees it, with -t: the chase and what the exam answers. Standard input is no
# terminal here, so the pause at the end returns at once. The output file is in the input's
# encoding: a single-byte one (the é of "veszteségmentes" the byte 0xE9) is shown on a UTF-8
# terminal through iconv.
run:
	@$(CONFIGURE) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target lossless >/dev/null
	$(BUILD)/lossless -t $(EXAMPLE) $(BUILD)/example.out.txt </dev/null
	@echo "--- $(BUILD)/example.out.txt:"
	@iconv -f UTF-8 -t UTF-8 $(BUILD)/example.out.txt >/dev/null 2>&1 && cat $(BUILD)/example.out.txt || \
	    iconv -f ISO-8859-2 -t UTF-8 $(BUILD)/example.out.txt; echo

# Small edits from tests/mutants, each built and run against the suite: a table of those that
# some test catches and those that survive. For looking, not a CI step.
mutate:
	tests/mutate.sh $(MUTANTS)

# The phases timed on inputs at the bounds, then whole runs compared with the three-line example.
bench: all
	cmake --build $(BUILD) -j $(JOBS) --target lossless_bench
	$(BUILD)/lossless_bench --benchmark_min_time=0.2

# The files of 100 MB alone, against cp of the same file.
bench-large: all
	cmake --build $(BUILD) -j $(JOBS) --target lossless_bench
	$(BUILD)/lossless_bench --large

# A seeded hill-climb over the line that a long tail repeats, for the tail that costs the most
# against cp: three seeds of CLIMB_STEPS steps each. For looking, not a CI step.
CLIMB_STEPS ?= 120
climb-tails: all
	cmake --build $(BUILD) -j $(JOBS) --target lossless_bench
	for seed in 1 2 3; do $(BUILD)/lossless_bench --climb-tails $$seed $(CLIMB_STEPS) || exit 1; done

clean:
	rm -rf $(BUILD)
