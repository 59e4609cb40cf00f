#!/usr/bin/env bash
# Reads the real program with a screen-reader client over the desktop's accessibility
# bus: its own Xvfb display, its own session bus, the accessibility bus, and pyatspi.
# Usage: screenreader.sh <folder holding quinrol and its files>
# Exits 77 (skipped) only when a program the test needs is not installed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3   # Debian's python, where python3-pyatspi lives

for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher "$python"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/setup-deps.sh installs it)"
    exit 77
  fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "skipped: python3-pyatspi is not installed (scripts/setup-deps.sh installs it)"
  exit 77
fi

# A session bus of the test's own; everything started inside it ends with it.
exec timeout --kill-after=10 150 dbus-run-session -- "$python" "$here/screenreader.py" "$@"
