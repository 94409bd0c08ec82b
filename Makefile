# The two commands of the README: make run, make test.
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60

.PHONY: run test build build-asan build-fuzz fuzz bench deps format fresh-check clean package

run: deps build
	./build/dist/quillet

# CI also compiles the clang fuzz build; only the asan build runs the suite.
test: deps build-asan build-fuzz
	ctest --preset asan -j $(JOBS)

deps:
	@scripts/deps

build:
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

build-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

build-fuzz:
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

fuzz: deps build-fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

package: deps build
	cd build && cpack -G DEB -B package

bench: deps build
	scripts/bench

format:
	find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

# make test on a minimal Debian 12 with only make and git added (not part of make test).
fresh-check:
	scripts/fresh-check

clean:
	rm -rf build build-asan build-fuzz
