# The two commands of the README. Both install missing Debian packages first.
JOBS ?= $(shell nproc)
# Play starts at the first level map; ARGS="--scene NAME" starts elsewhere.
ARGS ?=

.PHONY: play test deps build bench play-cost package clean web web-serve test-web web-cost

deps:
	@scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Only the game itself is built for playing, not the tests and benchmarks.
play: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target gleamhollow
	./build/release/gleamhollow $(ARGS)

test: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS) --target gleamhollow
	scripts/check-hashes.sh build/release/gleamhollow build/debug/gleamhollow build/asan/gleamhollow
	$(MAKE) --no-print-directory test-web

# The browser build (Debian's emscripten): build/web/page holds the page, the
# game and its data, for any static server.
web: deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Serves the browser build at http://127.0.0.1:$(PORT)/ until stopped.
PORT ?= 8000
web-serve: web
	node tests/web/serve.mjs build/web/page $(PORT)

# The browser build played in headless Chromium (tests/web); the desktop's
# release build gives the state a played solution must end in.
test-web: web
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target gleamhollow
	cd tests/web && node --test

# What the browser build costs in headless Chromium: page size, time to
# ready, the game's work per frame (bench/web_cost.mjs).
web-cost: web
	node bench/web_cost.mjs

bench: build
	./build/release/gleamhollow_bench

# What a window costs: idle and scripted play under Xvfb against a floor
# (bench/play_cost.sh; PLAY_COST_ARGS passes its options).
play-cost: build
	bench/play_cost.sh $(PLAY_COST_ARGS)

# A Debian package of the installed game (build/release/gleamhollow_*.deb).
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target gleamhollow
	cd build/release && cpack

clean:
	rm -rf build
