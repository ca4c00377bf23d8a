# Front door. `make run` and `make test` install what is missing, build and go.
BUILD ?= build
SAN_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps configure build run test test-sanitize bench install package clean

# ccache, when installed, keeps what was compiled; paths relative to the source tree let a
# second clone or worktree of the project use it too.
LAUNCHER = $(shell command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/zindaro

test: build
	@bash scripts/run-tests $(BUILD)

# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer over every test. Any report
# fails the test it came from. allocator_may_return_null: an absurd allocation asked for by a
# damaged file (a stream claiming billions of list entries, read inside Qt) fails as plain
# malloc fails in the real program instead of aborting. scripts/lsan.supp lists leaks inside
# system libraries only.
SAN_ENV = ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:detect_stack_use_after_return=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZINDARO_SANITIZE=ON $(LAUNCHER) >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@$(SAN_ENV) bash scripts/run-tests $(SAN_BUILD)

bench: build
	./$(BUILD)/bench/zindaro-bench --benchmark_out=$(BUILD)/bench/results.json --benchmark_out_format=json

# `make install PREFIX=/usr DESTDIR=/tmp/stage`: the game, its data, launcher entry, icons,
# metadata, manual page and documents under PREFIX (inside DESTDIR when that is set).
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# The Debian package, in $(BUILD): zindaro_VERSION_ARCH.deb.
package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
