# Korvel: `make run` starts the calculator, `make test` builds and runs every test.
# Both install the Debian packages that are missing first.

BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=

export ASAN_OPTIONS := detect_leaks=0:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS := halt_on_error=1:print_stacktrace=1

.PHONY: all deps configure build run test test-main test-asan bench fuzz package install clean format

all: build

deps:
	@./scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	    echo "Korvel needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set)."; \
	    echo "Without one, evaluate expressions with korvel-eval, for example:"; \
	    echo "  ./$(BUILD)/app/cli/korvel-eval '2+3*sin(30)'"; \
	else \
	    ./$(BUILD)/app/korvel $(ARGS); \
	fi

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE acceptance

test: test-main test-asan

# -O3 brings GCC 12's false -Wrestrict reports in std::string code; the normal
# build keeps warnings as errors.
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVEL_BUILD_BENCH=ON \
	    -DKORVEL_BUILD_TESTS=OFF -DKORVEL_WERROR=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./scripts/run-benchmarks $(BENCH_BUILD)

fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DKORVEL_BUILD_FUZZ=ON -DKORVEL_BUILD_TESTS=OFF -DKORVEL_WERROR=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_engine fuzz_pipeline
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/corpus_pipeline
	$(FUZZ_BUILD)/fuzz/fuzz_engine -max_total_time=$${FUZZ_SECONDS:-60} -timeout=30 \
	    -print_final_stats=1 $(FUZZ_BUILD)/corpus fuzz/corpus
	$(FUZZ_BUILD)/fuzz/fuzz_pipeline -max_total_time=$${FUZZ_SECONDS:-60} -timeout=30 \
	    -rss_limit_mb=4096 -dict=fuzz/pipeline.dict -print_final_stats=1 \
	    $(FUZZ_BUILD)/corpus_pipeline fuzz/corpus

package: build
	cd $(BUILD) && cpack -G DEB

install: build
	cmake --install $(BUILD)

format:
	find app engine controls tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
