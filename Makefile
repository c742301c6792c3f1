# The front door: make, make test, make run.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
EXAMPLE ?= examples/ullman-five-components-lossless.txt

.PHONY: all test run bench clean

all:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Standard input is no terminal here, so the pause at the end returns at once. The output file
# keeps the single byte 0xE9 of "veszteségmentes"; iconv shows it on a UTF-8 terminal.
run: all
	$(BUILD)/lossless $(EXAMPLE) $(BUILD)/example.out.txt </dev/null
	@echo "--- $(BUILD)/example.out.txt:"
	@iconv -f ISO-8859-2 -t UTF-8 $(BUILD)/example.out.txt; echo

# The phases timed on inputs at the bounds, then whole runs compared with the three-line example.
bench: all
	cmake --build $(BUILD) -j $(JOBS) --target lossless_bench
	$(BUILD)/lossless_bench --benchmark_min_time=0.2

clean:
	rm -rf $(BUILD)
