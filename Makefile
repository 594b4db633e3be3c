JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
export JOBS
export CMAKE_BUILD_PARALLEL_LEVEL = $(JOBS)
export CTEST_PARALLEL_LEVEL = $(JOBS)

.PHONY: all run test bench fuzz lint format clean packages

all: build/release/build.ninja
	cmake --build --preset release

run: build/release/build.ninja
	cmake --build --preset release --target flowdeck-host
	build/release/flowdeck-host examples/inputs/plant.inp examples/inputs/plant_edit.inp

test: build/release/build.ninja build/sanitize/build.ninja
	cmake --build --preset release --target all checks
	ctest --preset release
	cmake --build --preset sanitize --target all checks
	ctest --preset sanitize

bench: build/release/build.ninja
	cmake --build --preset release --target bench

fuzz: build/fuzz/build.ninja
	cmake --build --preset fuzz --target fuzz_scanner fuzz_host fuzz_plant
	mkdir -p build/fuzz/corpus/scanner build/fuzz/corpus/host build/fuzz/corpus/plant
	cd build/fuzz && ./fuzz_scanner -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=1000 -len_control=0 \
	  corpus/scanner
	cd build/fuzz && ./fuzz_host -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=4096 \
	  corpus/host ../../fuzz/corpus/host
	cd build/fuzz && ./fuzz_plant -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=512 -len_control=0 corpus/plant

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
