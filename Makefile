# SPDX-License-Identifier: GPL-3.0-or-later
# A thin front to CMake, so that nobody needs to know it to build or test.
#   make run     install what is missing, build and start the program
#   make test    install what is missing, build and run every test
#   make bench   build the benchmarks in release mode and run them, with
#                STARTUP_PAIRS start-up pairs in each environment
#   make package build the Debian packages (source and binary) in build/package/
#   make fuzz    build the fuzzers with clang and run each for FUZZ_SECONDS
#   make bitexact  check the solver's bit-exact table with several compilers
#   make cross-bitexact  the same table and the calc and form tests on other processors
# Each build is a preset of CMakePresets.json (`cmake --list-presets`), in
# build/<preset>/; CMAKE_ARGS adds options to its configuration.

JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
FUZZ_SECONDS ?= 60
STARTUP_PAIRS ?= 30

# Configures and builds preset $(1), with further arguments $(2) to the build.
preset_build = cmake --preset $(1) $(CMAKE_ARGS) && cmake --build --preset $(1) -j $(JOBS) $(2)

# Before the presets, `make test` built in build/ itself; that tree is not
# used any more, and its program would be a stale one.
ifneq ($(wildcard build/CMakeCache.txt),)
$(warning build/ holds a build of the old layout, which is no longer updated: the builds are in build/<preset>/ now. Remove it with `make clean`.)
endif

.PHONY: all run test bench test-sanitize test-valgrind package fuzz bitexact bitexact-table cross-bitexact clean

all: test

run:
	scripts/install-deps.sh run
	$(call preset_build,release)
	build/release/app/velmira

test:
	scripts/install-deps.sh test
	$(call preset_build,debug)
	ctest --preset debug -j $(JOBS)

# The same tests with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	scripts/install-deps.sh test
	$(call preset_build,sanitize)
	ctest --preset sanitize -j $(JOBS)

# The calculation and form-logic tests under valgrind's memcheck. ctest's
# dashboard mode (-T) looks for its settings in --test-dir, not in the preset.
test-valgrind:
	scripts/install-deps.sh valgrind
	$(call preset_build,valgrind)
	ctest --preset valgrind --test-dir build/valgrind -T memcheck -j $(JOBS)

bench:
	scripts/install-deps.sh bench
	$(call preset_build,bench)
	cmake --build --preset bench --target run-benchmarks
	scripts/measure-startup.sh $(STARTUP_PAIRS)

# The Debian source and binary packages, by debhelper from debian/, into
# build/package; built without tests, so it needs none of their packages.
package:
	scripts/install-deps.sh package
	scripts/build-package.sh build/package $(JOBS)

# libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer (clang only).
fuzz:
	scripts/install-deps.sh fuzz
	$(call preset_build,fuzz)
	fuzz/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

# The solver must give the same bits with every compiler and optimisation
# level: each of these presets builds only the table test, which then runs.
BITEXACT_BUILDS := gcc-O0 gcc-O3-native clang-O3-native

bitexact: $(addprefix bitexact-,$(BITEXACT_BUILDS))

bitexact-%:
	scripts/install-deps.sh bitexact
	$(call preset_build,bitexact-$*)
	build/bitexact-$*/tests/bitexact_tests

# The calc and form-logic tests and the table, built by Debian's cross
# compilers at -O0 and -O2 and run under qemu-user: arm64, armhf, i386,
# ppc64el and s390x (big-endian).
CROSS_TARGETS := aarch64-linux-gnu arm-linux-gnueabihf i686-linux-gnu powerpc64le-linux-gnu s390x-linux-gnu

cross-bitexact: $(addprefix cross-bitexact-,$(CROSS_TARGETS))

cross-bitexact-%:
	scripts/install-deps.sh cross
	scripts/cross-test.sh $* $(JOBS) -O0 -O2

# Rewrites the table from the current solver; only for a meant change.
bitexact-table:
	$(call preset_build,debug,--target generate_bitexact_table)
	build/debug/tests/generate_bitexact_table > tests/bitexact/solver_table.txt

# With the directories of the layout before the presets.
clean:
	rm -rf build build-release build-package build-sanitize build-fuzz build-bitexact-* build-cross
