# The two commands of the README: make run, make test.
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60

.PHONY: run test build build-run build-asan build-fuzz build-fuzz-check fuzz bench bench-suite deps format fresh-check clean package

run: deps build-run
	./build/dist/quillet

# CI also compiles the fuzz targets with clang and libFuzzer (unoptimized: a check
# that they build; make fuzz builds them optimized); only the asan build runs the
# suite (with the formatting and clang-tidy checks among its tests). The two slots
# beyond the cores are the display tests' lanes (tests/CMakeLists.txt).
test: deps build-asan build-fuzz-check
	ctest --preset asan -j $$(($(JOBS) + 2))

deps:
	@scripts/deps

# A build folder whose cache names another generator than its preset is configured
# afresh (the presets name their generators).
configure = @if [ -f $(2)/CMakeCache.txt ] && \
	  ! grep -qx 'CMAKE_GENERATOR:INTERNAL=$(3)' $(2)/CMakeCache.txt; then \
	  rm -rf $(2)/CMakeCache.txt $(2)/CMakeFiles; fi; \
	cmake --preset $(1) >/dev/null

# What the three programs need to run, and nothing else.
build-run:
	$(call configure,default,build,Unix Makefiles)
	cmake --build --preset run -j $(JOBS)

build:
	$(call configure,default,build,Unix Makefiles)
	cmake --build --preset default -j $(JOBS)

build-asan:
	$(call configure,asan,build-asan,Ninja)
	cmake --build --preset asan -j $(JOBS)

build-fuzz:
	$(call configure,fuzz,build-fuzz,Ninja)
	cmake --build --preset fuzz -j $(JOBS)

build-fuzz-check:
	$(call configure,fuzz-check,build-fuzz-check,Ninja)
	cmake --build --preset fuzz-check -j $(JOBS)

fuzz: deps build-fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

package: deps build
	cd build && cpack -G DEB -B package

bench: deps build
	scripts/bench

# The suite's time on two cores from fresh clones of HEAD (bench/suite_bench.sh).
bench-suite: deps
	bench/suite_bench.sh

format:
	scripts/format

# make test on a minimal Debian 12 with only make and git added (not part of make test).
fresh-check:
	scripts/fresh-check

clean:
	rm -rf build build-asan build-fuzz build-fuzz-check
