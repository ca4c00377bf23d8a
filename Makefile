# Front door. `make run` and `make test` install what is missing, build and go.
BUILD ?= build
SAN_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test test-sanitize bench clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/zindaro

test: build
	@bash scripts/run-tests $(BUILD)

test-sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZINDARO_SANITIZE=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@bash scripts/run-tests $(SAN_BUILD)

bench: build
	./$(BUILD)/bench/zindaro-bench --benchmark_out=$(BUILD)/bench/results.json --benchmark_out_format=json

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
