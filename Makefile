# The two commands of the README: make run, make test.
JOBS ?= $(shell nproc)

.PHONY: run test build build-asan bench deps format clean package

run: deps build
	./build/dist/quillet

test: deps build-asan
	ctest --preset asan -j $(JOBS)

deps:
	@scripts/deps

build:
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

build-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

package: deps build
	cd build && cpack -G DEB -B package

bench: deps build
	scripts/bench

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan
