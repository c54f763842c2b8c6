# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quenvarra developers

# The two quick-start commands: `make run` and `make test`. Both install what is missing first.
PRESET ?= dev
BENCH_REPETITIONS ?= 5
STARTUP_RUNS ?= 15
IDLE_MEDIUM_SECONDS ?= 20
IDLE_FAST_SECONDS ?= 5

.PHONY: deps build run test desktop-test asan bench monkey-long fuzz format format-check package-check deb deb-check clean

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

run: build
	./build/$(PRESET)/app/quenvarra

test: build
	ctest --preset $(PRESET)

asan:
	$(MAKE) test PRESET=asan

# The game on the real desktop stack: a whole game won through AT-SPI on a private X server,
# and a native Wayland run on a headless weston (a few minutes). Not part of `make test`.
# Two runs at once in one checkout share build/dev, and configuring it again relinks the game:
# the second waits for the first under a lock, rather than relink the game under its tests.
desktop-test: deps
	mkdir -p build
	flock build/.dev.lock sh -c 'cmake --preset dev && cmake --build --preset dev && ctest --preset desktop'

# Builds the bench preset and prints every benchmark's figures (see bench/run-all for the
# settings, e.g. `make bench IDLE_MEDIUM_SECONDS=60 IDLE_FAST_SECONDS=10`).
bench: deps
	cmake --preset bench
	cmake --build --preset bench
	BENCH_REPETITIONS=$(BENCH_REPETITIONS) STARTUP_RUNS=$(STARTUP_RUNS) \
	IDLE_MEDIUM_SECONDS=$(IDLE_MEDIUM_SECONDS) IDLE_FAST_SECONDS=$(IDLE_FAST_SECONDS) bash bench/run-all

# The long monkey run: a million random player actions through the real windows, twenty seeds
# side by side. Not part of `make test`.
monkey-long: build
	ctest --preset long

# The fuzzer on the rules, built with clang under the address, undefined and
# integer-truncation sanitizers, run for FUZZ_SECONDS from the checked-in seed corpus. Any
# finding fails, and its input is left in build/fuzz/ to replay: build/fuzz/fuzz/fuzz_rules FILE.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	mkdir -p build/fuzz/corpus
	build/fuzz/fuzz/fuzz_rules -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		-artifact_prefix=build/fuzz/ build/fuzz/corpus fuzz/corpus

format:
	git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | xargs clang-format-14 -i

format-check:
	git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | xargs clang-format-14 --dry-run --Werror

# Installs the build into a scratch prefix and validates the launcher, metainfo, icons and manual page.
package-check: build
	bash scripts/check-install build/$(PRESET)

# The Debian package, from the hardened release preset: build/release/quenvarra_*.deb.
deb: deps
	cmake --workflow --preset deb

# Builds the package, installs it with apt, starts the installed game and checks its hardening.
deb-check: deps
	bash scripts/check-package

clean:
	rm -rf build
