#!/usr/bin/env bash
# Installs whatever is missing, builds Quinrol with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/, runs the whole test suite offscreen, then a
# short fuzz run when the project has one. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup-deps.sh

export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINROL_SANITIZE=ON -DQUINROL_WERROR=ON \
  -DQUINROL_BUILD_TESTS=ON -DQUINROL_BUILD_BENCH=ON
cmake --build build-asan

# The tests keep their files in temporary folders of their own, so they can run side by side.
jobs="${QUINROL_TEST_JOBS:-$(nproc)}"
(cd build-asan && ctest --output-on-failure --no-tests=error -j "$jobs")

if [[ -f tools/run-fuzz.sh ]]; then
  bash tools/run-fuzz.sh
fi
