# The two commands of the README. Both install missing Debian packages first.
JOBS ?= $(shell nproc)
# Until the level maps lead into the levels, play starts in the first level.
ARGS ?= --scene dirt_and_emeralds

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
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS) --target gleamhollow
	scripts/check-hashes.sh build/release/gleamhollow build/debug/gleamhollow build/asan/gleamhollow

bench: build
	./build/release/gleamhollow_bench

clean:
	rm -rf build
