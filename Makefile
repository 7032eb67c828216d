# Thin wrapper over the CMake presets. `make run` plays, `make test` tests.
JOBS ?= $(shell nproc)

.PHONY: run test build demo bench asan soak monkey fuzz deps clean web serve-web test-web deps-web

deps:
	@bash scripts/install-deps

# The browser build needs emscripten and, for its test, Chromium: installed only for these.
deps-web:
	@bash scripts/install-deps web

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

# A whole match headless, the autopilot at the screens, on a career of its own.
demo: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target sixman
	rm -rf build/demo-career
	./build/release/sixman --headless --match --seed 1 --data-dir build/demo-career

bench: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

asan: deps build/asan/build.ninja
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Many headless matches with the match checks on (scripts/soak.sh): SOAK_MATCHES of them
# (default 2000, about ten minutes on this machine's cores), SOAK_JOBS at a time (default
# one a core), from SOAK_SEED on (default drawn). Then the save-file kill tests at length
# under the sanitizers: a child saving in a loop killed SOAK_KILLS times at random instants
# (the suite does a few hundred), and a championship match killed SOAK_MATCH_KILLS times in
# its end-of-down and game-over saves, with the full disk and the read-only folder during a
# match. SANITIZE=1 plays the matches under the sanitizers too.
SOAK_MATCHES ?= 2000
SOAK_JOBS ?= $(shell nproc)
SOAK_SEED ?=
SOAK_KILLS ?= 10000
SOAK_MATCH_KILLS ?= 40
SANITIZE ?=
SOAK_PRESET = $(if $(SANITIZE),asan,release)
soak: deps build/asan/build.ninja build/$(SOAK_PRESET)/build.ninja
	cmake --build --preset $(SOAK_PRESET) -j $(JOBS) --target sixman
	scripts/soak.sh build/$(SOAK_PRESET)/sixman $(SOAK_MATCHES) $(SOAK_JOBS) build/soak/matches $(SOAK_SEED)
	cmake --build --preset asan -j $(JOBS) --target test_game_progress test_app_soak
	SIXMAN_KILL_COUNT=$(SOAK_KILLS) ./build/asan/tests/test_game_progress --gtest_filter='KillTest.*'
	SIXMAN_MATCH_KILL_COUNT=$(SOAK_MATCH_KILLS) ./build/asan/tests/test_app_soak --gtest_filter='MatchSaves*'

# The whole game from the menus under random input (scripts/monkey.sh): MONKEY_RUNS runs
# (default 200) of MONKEY_MINUTES minutes of game time each (default 3), MONKEY_JOBS at a
# time, each on a career of its own, with the match checks on. SANITIZE=1: under the
# sanitizers.
MONKEY_RUNS ?= 200
MONKEY_MINUTES ?= 3
MONKEY_JOBS ?= $(shell nproc)
MONKEY_SEED ?=
monkey: deps build/$(SOAK_PRESET)/build.ninja
	cmake --build --preset $(SOAK_PRESET) -j $(JOBS) --target sixman
	scripts/monkey.sh build/$(SOAK_PRESET)/sixman $(MONKEY_RUNS) $(MONKEY_MINUTES) $(MONKEY_JOBS) build/soak/monkey $(MONKEY_SEED)

# The save-file parser under libFuzzer: the fuzz preset builds it with clang. New inputs go to
# build/fuzz/corpus; the committed seeds in tests/fuzz/corpus (hand-written ones at the top, the
# minimised inputs of earlier campaigns in found/) also run as an ordinary test.
FUZZ_SECONDS ?= 60
build/fuzz/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset fuzz

fuzz: deps
	@if ! command -v clang++ >/dev/null 2>&1; then \
	  echo "make fuzz: clang++ is not installed, so the parser fuzzer cannot be built; skipped."; \
	  exit 0; \
	fi; \
	set -e; $(MAKE) --no-print-directory build/fuzz/build.ninja; \
	cmake --build --preset fuzz -j $(JOBS) --target preference_parser_fuzz; \
	mkdir -p build/fuzz/corpus; \
	./build/fuzz/preference_parser_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 build/fuzz/corpus tests/fuzz/corpus

# The game for a phone's browser: build/web holds the page, sixman.js and sixman.wasm.
# emscripten's optimiser needs Debian's node modules on NODE_PATH.
export NODE_PATH := /usr/share/nodejs
build/web-build/build.ninja: CMakeLists.txt CMakePresets.json | deps-web
	cmake --preset web

web: deps-web build/web-build/build.ninja
	cmake --build --preset web -j $(JOBS)

# Serves build/web on this machine only; HOST=0.0.0.0 serves the local network, and HTTPS=1
# serves it over https with a self-signed certificate made once (see README).
HOST ?= 127.0.0.1
PORT ?= 8080
HTTPS ?=
WEB_CERT = build/web-cert
serve-web: web
	@if [ -n "$(HTTPS)" ] && [ ! -f $(WEB_CERT)/cert.pem ]; then \
	  mkdir -p $(WEB_CERT) && openssl req -x509 -newkey rsa:2048 -nodes -days 365 -subj /CN=sixman \
	    -keyout $(WEB_CERT)/key.pem -out $(WEB_CERT)/cert.pem 2>/dev/null; \
	fi
	node scripts/web/serve.mjs --host $(HOST) --port $(PORT) $(if $(HTTPS),--tls $(WEB_CERT))

# The browser build in headless Chromium as a landscape phone.
test-web: web
	node tests/web/browser-test.mjs

clean:
	rm -rf build
