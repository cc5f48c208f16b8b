# Thin wrapper over CMake so that a new machine needs only `make run` or `make test`.
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
FUZZ_RUNS ?= 20000
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench fuzz clean

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/kestrand

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) fuzz

# Each fuzz/<name>_fuzz.cpp runs a fixed number of inputs from fuzz/corpus/<name>/; any
# crash fails. New inputs it finds go to a scratch folder, so the seed corpus stays as it is.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKESTRAND_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz
	@set -e; for target in $(FUZZ_BUILD)/fuzz/*_fuzz; do \
	  name=$$(basename $$target _fuzz); scratch=$(FUZZ_BUILD)/found/$$name; \
	  mkdir -p $$scratch; echo "fuzz: $$name, $(FUZZ_RUNS) inputs"; \
	  $$target -runs=$(FUZZ_RUNS) -artifact_prefix=$(FUZZ_BUILD)/ $$scratch fuzz/corpus/$$name 2>$(FUZZ_BUILD)/$$name.log \
	    || { tail -40 $(FUZZ_BUILD)/$$name.log; exit 1; }; \
	done

bench: build
	$(BUILD)/kestrand_bench

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
