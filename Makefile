# The two commands of the README. Both install missing Debian packages first.
JOBS ?= $(shell nproc)
# Play starts at the first level map; ARGS="--scene NAME" starts elsewhere.
ARGS ?=

.PHONY: play test deps build bench clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: build
	./build/release/gleamhollow $(ARGS)

test: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/release/gleamhollow_bench

clean:
	rm -rf build
