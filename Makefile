# The front door: each target installs the Debian packages it lacks, then drives CMake.
#
#   make run ARGS=--fullscreen    build the game and play it
#   make test PRESET=sanitize     run the tests, under any preset of CMakePresets.json
#   make bench                    run the benchmarks
#   make lint                     check the formatting, then run clang-tidy
#   make fuzz FUZZ_SECONDS=600    fuzz each reader of outside data for that long

PRESET ?= default
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZERS ?= $(notdir $(wildcard fuzz/seeds/*))
BUILD := $(if $(filter sanitize,$(PRESET)),build-sanitize,build)
SOURCES = $(shell find $(wildcard src tests bench bake fuzz) -name '*.h' -o -name '*.cpp')

MAKEFLAGS += --no-print-directory
.PHONY: all run test bench fuzz lint format clean configure
.NOTPARALLEL:

all: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

run: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target kolbrix assets
	$(BUILD)/kolbrix $(ARGS)

test: packages-test all
	ctest --preset $(PRESET) -j $(JOBS) $(ARGS)

bench: packages-test configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target kolbrix kolbrix-bench assets
	$(BUILD)/kolbrix-bench $(ARGS)

fuzz: packages-fuzz packages-build
	cmake --preset fuzz
	cmake --build build-fuzz -j $(JOBS)
	@printf '%s\n' $(FUZZERS) | xargs -P $(JOBS) -n 1 fuzz/run.sh build-fuzz/fuzz $(FUZZ_SECONDS)

lint: packages-lint packages-build
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset lint
	run-clang-tidy-16 -quiet -j $(JOBS) -p build-lint -extra-arg=-w '^$(CURDIR)/(src|bake)/'

format: packages-lint
	@clang-format -i $(SOURCES)

clean:
	rm -rf build build-sanitize build-lint build-fuzz

configure: packages-build
	cmake --preset $(PRESET)

packages-%:
	@cmake/install-packages.sh $*
