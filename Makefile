JOBS ?= $(shell nproc)
export JOBS
export CMAKE_BUILD_PARALLEL_LEVEL = $(JOBS)
export CTEST_PARALLEL_LEVEL = $(JOBS)

.PHONY: all test bench lint format clean packages

all: build/release/build.ninja
	cmake --build --preset release

test: build/release/build.ninja build/sanitize/build.ninja
	cmake --build --preset release --target all checks
	ctest --preset release
	cmake --build --preset sanitize --target all checks
	ctest --preset sanitize

bench: build/release/build.ninja
	cmake --build --preset release --target bench

lint: build/release/build.ninja
	cmake --preset release >/dev/null
	scripts/lint.sh

format:
	find include src standin examples tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build

packages:
	@scripts/install-packages.sh

build/%/build.ninja: | packages
	cmake --preset $*
