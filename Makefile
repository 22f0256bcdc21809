# SPDX-License-Identifier: GPL-3.0-or-later
# A thin front to CMake, so that nobody needs to know it to build or test.
#   make run     install what is missing, build and start the program
#   make test    install what is missing, build and run every test
#   make bench   build the benchmarks in release mode and run them, with
#                STARTUP_PAIRS start-up pairs in each environment
#   make package build the Debian packages (source and binary) in build-package/
#   make fuzz    build the fuzzers with clang and run each for FUZZ_SECONDS
#   make bitexact  check the solver's bit-exact table with several compilers
#   make cross-bitexact  the same table and the calc and form tests on other processors

BUILD_DIR ?= build
RELEASE_DIR ?= build-release
PACKAGE_DIR ?= build-package
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
BITEXACT_DIR ?= build-bitexact
CROSS_DIR ?= build-cross
STARTUP_PAIRS ?= 30

.PHONY: all run test bench test-sanitize test-valgrind package fuzz bitexact bitexact-table cross-bitexact clean

all: test

run:
	scripts/install-deps.sh run
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target velmira
	$(RELEASE_DIR)/app/velmira

test:
	scripts/install-deps.sh test
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DVELMIRA_WERROR=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The same tests with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	$(MAKE) test BUILD_DIR=build-sanitize CMAKE_ARGS="-DVELMIRA_SANITIZE=ON $(CMAKE_ARGS)"

# The calculation and form-logic tests under valgrind's memcheck.
test-valgrind:
	scripts/install-deps.sh valgrind
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DVELMIRA_WERROR=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) -L '^(calc|form)$$' -T memcheck --output-on-failure -j $(JOBS) \
	  --overwrite MemoryCheckCommand="$$(command -v valgrind)" \
	  --overwrite MemoryCheckCommandOptions="--error-exitcode=1 --leak-check=full"

bench:
	scripts/install-deps.sh bench
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DVELMIRA_BUILD_BENCHMARKS=ON $(CMAKE_ARGS)
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cmake --build $(RELEASE_DIR) --target run-benchmarks
	RELEASE_DIR=$(RELEASE_DIR) scripts/measure-startup.sh $(STARTUP_PAIRS)

# The Debian source and binary packages, by debhelper from debian/, into
# $(PACKAGE_DIR); built without tests, so it needs none of their packages.
package:
	scripts/install-deps.sh package
	scripts/build-package.sh $(PACKAGE_DIR) $(JOBS)

# libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer (clang only).
fuzz:
	scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBUILD_TESTING=OFF -DVELMIRA_WERROR=ON -DVELMIRA_SANITIZE=ON -DVELMIRA_BUILD_FUZZERS=ON $(CMAKE_ARGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	fuzz/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The solver must give the same bits with every compiler and optimisation
# level: each of these builds only the table test and runs it.
BITEXACT_BUILDS := gcc-O0 gcc-O3-native clang-O3-native
bitexact_cxx_gcc-O0 := g++
bitexact_flags_gcc-O0 := -O0
bitexact_cxx_gcc-O3-native := g++
bitexact_flags_gcc-O3-native := -O3 -march=native
bitexact_cxx_clang-O3-native := clang++
bitexact_flags_clang-O3-native := -O3 -march=native

bitexact: $(addprefix bitexact-,$(BITEXACT_BUILDS))

bitexact-%:
	scripts/install-deps.sh bitexact
	cmake -S . -B $(BITEXACT_DIR)-$* -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=$(bitexact_cxx_$*) \
	  -DCMAKE_CXX_FLAGS="$(bitexact_flags_$*)" -DVELMIRA_WERROR=ON $(CMAKE_ARGS)
	cmake --build $(BITEXACT_DIR)-$* -j $(JOBS) --target bitexact_tests
	$(BITEXACT_DIR)-$*/tests/bitexact_tests

# The calc and form-logic tests and the table, built by Debian's cross
# compilers at -O0 and -O2 and run under qemu-user: arm64, armhf, i386,
# ppc64el and s390x (big-endian).
CROSS_TARGETS := aarch64-linux-gnu arm-linux-gnueabihf i686-linux-gnu powerpc64le-linux-gnu s390x-linux-gnu

cross-bitexact: $(addprefix cross-bitexact-,$(CROSS_TARGETS))

cross-bitexact-%:
	scripts/install-deps.sh cross
	scripts/cross-test.sh $* $(CROSS_DIR) $(JOBS) -O0 -O2

# Rewrites the table from the current solver; only for a meant change.
bitexact-table:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DVELMIRA_WERROR=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target generate_bitexact_table
	$(BUILD_DIR)/tests/generate_bitexact_table > tests/bitexact/solver_table.txt

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR) $(PACKAGE_DIR) build-sanitize $(FUZZ_DIR) $(BITEXACT_DIR)-* $(CROSS_DIR)
