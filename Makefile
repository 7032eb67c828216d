# Thin wrapper over the CMake presets. `make run` plays, `make test` tests.
JOBS ?= $(shell nproc)

.PHONY: run test build demo bench asan deps clean

deps:
	@bash scripts/install-deps

build/dev/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset dev

build/release/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset release

build/asan/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset asan

run: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target sixman
	./build/release/sixman

test: deps build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

build: deps build/dev/build.ninja build/release/build.ninja
	cmake --build --preset dev -j $(JOBS)
	cmake --build --preset release -j $(JOBS)

demo: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target sixman
	./build/release/sixman --headless --frames 600 --seed 1

bench: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

asan: deps build/asan/build.ninja
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

clean:
	rm -rf build
