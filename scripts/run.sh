#!/usr/bin/env bash
# Installs whatever is missing, builds Quinrol (Release) in build/ and starts the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINROL_SANITIZE=OFF \
  -DQUINROL_BUILD_TESTS=OFF -DQUINROL_BUILD_BENCH=OFF
cmake --build build --target quinrol

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "run: no display found (DISPLAY and WAYLAND_DISPLAY are unset); the game needs a desktop session." >&2
fi
exec build/bin/quinrol
