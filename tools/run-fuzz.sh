#!/usr/bin/env bash
# Builds the fuzz targets (the saved-game reader; the player file's reader and its
# load-change-write cycle) with clang in a build folder of its own and runs each for a
# bounded time on a copy of its committed corpus (the corpus itself is left as it is). Fails when the fuzzer finds a crash, a sanitizer report or a broken invariant;
# the input that did it is kept in <build-folder>/fuzz/.
#
#   tools/run-fuzz.sh [build-folder]
#   QUINROL_FUZZ_SECONDS (default 30) and QUINROL_FUZZ_RUNS (default 2000000) bound each
#   target's run.
set -euo pipefail

src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${QUINROL_FUZZ_BUILD:-$src/build-fuzz}}"
seconds="${QUINROL_FUZZ_SECONDS:-30}"
runs="${QUINROL_FUZZ_RUNS:-2000000}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$src" -B "$build" -G Ninja \
        -DQUINROL_FUZZ=ON -DQUINROL_BUILD_TESTS=ON -DQUINROL_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target fuzz_savedgame fuzz_playerfile

work="$(mktemp -d)"
# The player-file target writes a file per input: in memory where there is room for it.
scratch="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$work" "$scratch"' EXIT
export QUINROL_FUZZ_SCRATCH="$scratch"

# run <target> <corpus folder> [extra options]
run() {
    local target="$1" corpus="$2"
    shift 2
    mkdir -p "$work/$target"
    cp "$corpus"/* "$work/$target"/
    (cd "$work/$target" &&
        ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
        "$build/fuzz/$target" -max_total_time="$seconds" -runs="$runs" -timeout=10 \
            -print_final_stats=1 -artifact_prefix="$build/fuzz/$target-" "$@" "$work/$target")
}

run fuzz_savedgame "$src/tests/fuzz/corpus" -max_len=2048
# Each input is written to a file, read, changed and written again: fewer runs a second.
run fuzz_playerfile "$src/tests/fuzz/corpus_playerfile" -max_len=4096
