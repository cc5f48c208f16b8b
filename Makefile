# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over CMake so that a new machine needs only `make run` or `make check`;
# `make test` is the fast loop while working.
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
FUZZ_RUNS ?= 20000
SANITIZE_BUILD ?= build-sanitize
RELEASE_BUILD ?= build-release
# The package's build: hardened and reproducible (packaging/hardening.cmake), for /usr.
DEB_BUILD ?= build-deb
# Random scripts of the soak test: a few hundred in every sanitizer run, more with make soak.
SANITIZE_SOAK_SCRIPTS ?= 300
SOAK_SCRIPTS ?= 5000
SOAK_SEED ?= 1
JOBS ?= $(shell nproc)
# 1 under make check: a test that needs a tool the set-up installs fails when it is missing,
# where the quick targets let it skip.
KESTRAND_REQUIRE_TOOLS ?= 0
export KESTRAND_REQUIRE_TOOLS
# Leaks of the system's display and sound libraries are suppressed (tools/lsan.supp);
# any other report fails the run. Full unwinding lets the suppressions see those
# libraries behind frames that keep no frame pointer.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

WEB_BUILD ?= build-web
PORT ?= 8000
# Emscripten's optimizer finds Debian's acorn only through NODE_PATH.
WEB_ENV = NODE_PATH=$(shell dpkg -L node-acorn 2>/dev/null | sed -n 's|/acorn/package.json$$||p' | head -1)
# Where make install puts the program; DESTDIR, when set, is put before it as for any package.
PREFIX ?= /usr/local

.PHONY: deps test-deps program run build test check all-tests release-build bench fuzz sanitize sanitize-build soak clean web web-deps web-serve web-test web-bench install deb package-check

deps:
	@tools/install-deps.sh

test-deps:
	@tools/install-deps.sh --tests

# The program and its window module only: no test programs, and no test libraries needed.
program: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target kestrand

run: program
	$(BUILD)/kestrand

build: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON $(CMAKE_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS)

# The fast loop: every test but those of a real window (and of the page, make web-test).
# A test whose tool is missing skips here, saying so; make check fails on it.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --label-exclude window

# Everything CI runs, one step after the other, warnings failing the builds (the option
# stays in the build folders' caches, so the fast loop keeps it). A new step is a target
# of its own added to CHECK_STEPS.
CHECK_STEPS = all-tests web-test release-build package-check sanitize fuzz
check:
	@set -e; for step in $(CHECK_STEPS); do $(MAKE) $$step CMAKE_OPTIONS=-DKESTRAND_WERROR=ON KESTRAND_REQUIRE_TOOLS=1; done

all-tests: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Release optimises harder than the everyday build and has broken where that one did not,
# so it is built once as well; its tests would only repeat the ones above.
# GCC 12 at -O3 reports overlaps, bounds and unset members inside the standard library's
# own code, the false alarms that release is known for, so warnings do not fail this build.
release-build: test-deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DKESTRAND_WERROR=OFF
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

# The whole test suite again, window tests and the soak included, on a build with the
# address and undefined-behaviour checks.
sanitize-build: test-deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAND_SANITIZE=ON $(CMAKE_OPTIONS)
	$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)

sanitize: sanitize-build
	$(SANITIZE_ENV) KESTRAND_SOAK_SCRIPTS=$(SANITIZE_SOAK_SCRIPTS) \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

soak: sanitize-build
	$(SANITIZE_ENV) KESTRAND_SOAK_SCRIPTS=$(SOAK_SCRIPTS) KESTRAND_SOAK_SEED=$(SOAK_SEED) \
	  $(SANITIZE_BUILD)/test_soak --gtest_brief=1

# Each fuzz/<name>_fuzz.cpp runs a fixed number of inputs from fuzz/corpus/<name>/; any
# crash fails. New inputs it finds go to a scratch folder, so the seed corpus stays as it is.
fuzz: test-deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKESTRAND_FUZZ=ON \
	  -DBUILD_TESTING=OFF $(CMAKE_OPTIONS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz
	@set -e; for target in $(FUZZ_BUILD)/fuzz/*_fuzz; do \
	  name=$$(basename $$target _fuzz); scratch=$(FUZZ_BUILD)/found/$$name; \
	  mkdir -p $$scratch; echo "fuzz: $$name, $(FUZZ_RUNS) inputs"; \
	  $$target -runs=$(FUZZ_RUNS) -artifact_prefix=$(FUZZ_BUILD)/ $$scratch fuzz/corpus/$$name 2>$(FUZZ_BUILD)/$$name.log \
	    || { tail -40 $(FUZZ_BUILD)/$$name.log; exit 1; }; \
	done

# The program and its modules are all that is installed, so no test is built for it.
install: program
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# kestrand_VERSION-REVISION_ARCH.deb in its own build folder, its dependencies read from
# what it links.
deb: deps
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DKESTRAND_PACKAGE=ON \
	  -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

# The package as a distribution reviews it: lintian, hardening-check and the AppStream
# validator find nothing, and two builds from clean clones of HEAD give the same bytes.
package-check: test-deps
	tools/check-package.sh $(JOBS)

bench: build
	$(BUILD)/kestrand_bench

# The page: the same program layers built with Emscripten into $(WEB_BUILD)/site.
web-deps:
	@tools/install-deps.sh web
	@[ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund --loglevel=error

# The glyph table generator runs on this machine, so it is built for it.
$(WEB_BUILD)/fontgen: tools/fontgen.cpp src/machine/cp437.cpp src/machine/cp437.h
	@mkdir -p $(WEB_BUILD)
	c++ -std=c++20 -O2 -Isrc tools/fontgen.cpp src/machine/cp437.cpp -lz -o $@

web: web-deps $(WEB_BUILD)/fontgen
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DKESTRAND_FONTGEN=$(CURDIR)/$(WEB_BUILD)/fontgen
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

web-serve: web
	@echo "Kestrand in the browser: http://127.0.0.1:$(PORT)/"
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_BUILD)/site $(PORT)

# The page in headless Chromium, against the headless runner of $(BUILD); one file at a
# time, so that browsers side by side cannot stretch a double click apart.
web-test: web build
	@set -e; for file in tests/host/web/*.test.mjs; do \
	  KESTRAND_SITE=$(CURDIR)/$(WEB_BUILD)/site KESTRAND_BINARY=$(CURDIR)/$(BUILD)/kestrand node --test $$file; \
	done

web-bench: web build
	KESTRAND_SITE=$(CURDIR)/$(WEB_BUILD)/site KESTRAND_BINARY=$(CURDIR)/$(BUILD)/kestrand \
	  node bench/web_bench.mjs
	KESTRAND_SITE=$(CURDIR)/$(WEB_BUILD)/site node bench/web_phone_bench.mjs

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD) $(RELEASE_BUILD) $(WEB_BUILD)
