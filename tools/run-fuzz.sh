#!/usr/bin/env bash
# Builds the saved-game fuzz target with clang in a build folder of its own and runs it
# for a bounded time on a copy of the committed corpus (the corpus itself is left as it
# is). Fails when the fuzzer finds a crash, a sanitizer report or a broken invariant;
# the input that did it is kept in <build-folder>/fuzz/.
#
#   tools/run-fuzz.sh [build-folder]
#   QUINROL_FUZZ_SECONDS (default 30) and QUINROL_FUZZ_RUNS (default 2000000) bound the run.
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
cmake --build "$build" --target fuzz_savedgame

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$src"/tests/fuzz/corpus/* "$work"/

cd "$work"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
    "$build/fuzz/fuzz_savedgame" -max_total_time="$seconds" -runs="$runs" -max_len=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$build/fuzz/" "$work"
