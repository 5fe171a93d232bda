# Korvel: `make run` builds and starts the calculator, `make test` builds and runs every test.
# Both install the Debian packages that are missing first.

BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=

export ASAN_OPTIONS := detect_leaks=0:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS := halt_on_error=1:print_stacktrace=1

.PHONY: all deps configure build programs run test test-main test-asan bench fuzz package install clean format \
        format-check

all: build

deps:
	@./scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The two programs and the control libraries they load, no test program: the window
# comes up without waiting for the tests to build.
programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target korvel korvel-eval

run: programs
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	    echo "Korvel needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set)."; \
	    echo "Without one, evaluate expressions with korvel-eval, for example:"; \
	    echo "  ./$(BUILD)/bin/korvel-eval '2+3*sin(30)'"; \
	    exit 1; \
	fi
	./$(BUILD)/bin/korvel $(ARGS)

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE acceptance

# Formatting first, so a stray layout fails before the long builds.
test: format-check test-main test-asan

# -O3 brings GCC 12's false -Wrestrict reports in std::string code; the normal
# build keeps warnings as errors.
bench:
	@./scripts/install-deps bench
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

# The Debian packages, built by dpkg-buildpackage in a copy of the tree (so the
# tree gets no debian/ folder and no build leftovers), land in $(BUILD)/ and must
# pass lintian without an error or a warning.
DEB_DIR = $(BUILD)/debian
VERSION = $(shell awk '/^project/ { print $$3 }' CMakeLists.txt)
package: configure
	@./scripts/install-deps package
	@changelog=$$(dpkg-parsechangelog -l packaging/debian/changelog -S Version); \
	if [ "$$changelog" != "$(VERSION)" ]; then \
	    echo "packaging/debian/changelog is at $$changelog, the project at $(VERSION)"; exit 1; \
	fi
	rm -rf $(DEB_DIR) && mkdir -p $(DEB_DIR)/src
	tar -c --exclude-vcs --exclude='./build*' --exclude='./$(BUILD)' --exclude='./.cache' -f - . | tar -x -C $(DEB_DIR)/src
	cp -r packaging/debian $(DEB_DIR)/src/debian
	cd $(DEB_DIR)/src && DEB_BUILD_OPTIONS="parallel=$(JOBS)" dpkg-buildpackage -b -us -uc
	rm -f $(BUILD)/*.deb && mv $(DEB_DIR)/*.deb $(BUILD)/
	lintian --fail-on error,warning --info $(BUILD)/*.deb
	appstreamcli validate --no-net $(BUILD)/packaging/io.github.korvel.Korvel.metainfo.xml
	cmake --build $(BUILD) --target screenshot
	cp $(BUILD)/packaging/korvel-main-window.png $(BUILD)/
	@ls $(BUILD)/*.deb $(BUILD)/korvel-main-window.png

install: build
	cmake --install $(BUILD)

FORMAT_SOURCES = find app engine controls tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0

format:
	$(FORMAT_SOURCES) | xargs -0 clang-format -i

# Fails on any file that .clang-format would change; `make format` fixes them.
format-check: deps
	$(FORMAT_SOURCES) | xargs -0 clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
