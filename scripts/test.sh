#!/usr/bin/env bash
# Installs whatever is missing, builds the Release configuration (as scripts/run.sh
# does, with the benchmarks) in build-release-check/ with warnings as errors, builds Quinrol
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, runs the whole test
# suite offscreen, a one-minute unattended run of the Release program under Xvfb, then a
# short fuzz run. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup-deps.sh

export QT_QPA_PLATFORM=offscreen

# The optimiser of a Release build warns where the others do not.
cmake -S . -B build-release-check -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINROL_SANITIZE=OFF -DQUINROL_WERROR=ON \
  -DQUINROL_BUILD_TESTS=OFF -DQUINROL_BUILD_BENCH=ON
cmake --build build-release-check

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINROL_SANITIZE=ON -DQUINROL_WERROR=ON \
  -DQUINROL_BUILD_TESTS=ON -DQUINROL_BUILD_BENCH=ON
cmake --build build-asan

# The tests keep their files in temporary folders of their own, so they can run side by side.
jobs="${QUINROL_TEST_JOBS:-$(nproc)}"
(cd build-asan && ctest --output-on-failure --no-tests=error -j "$jobs")

# Computer players through one-game series for a minute, the menus driven by their keys.
tools/soak.sh build-release-check/bin 1000 auto 60

if [[ -f tools/run-fuzz.sh ]]; then
  bash tools/run-fuzz.sh
fi
