#!/usr/bin/env bash
# Plays a short game by keys with a real screen reader (Orca) and checks what it spoke.
# Usage: spoken.sh <folder holding quinrol and its files>
# Orca refuses to start while another Orca of the same user runs: runs of this test
# (by anyone on the machine) take turns on a lock of their own, and each is bounded.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3   # Debian's python, where python3-pyatspi lives

for tool in Xvfb xdotool dbus-run-session dbus-send flock orca speech-dispatcher \
            /usr/libexec/at-spi-bus-launcher "$python"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is not installed (scripts/setup-deps.sh installs it)"
    exit 1
  fi
done

lock="${TMPDIR:-/tmp}/quinrol-orca-$(id -u).lock"
exec 9>>"$lock"
if ! flock -w 200 9; then
  echo "FAIL: another run of the screen-reader game held $lock for 200 seconds"
  exit 1
fi
# A second game is played only when the first one's words did not all come: Orca cuts off
# what it has not spoken yet when the machine is slow to hand it over, and each attempt
# starts afresh (a new bus, a new Orca, a new speech log).
for attempt in 1 2; do
  # A session bus of the test's own; everything started inside it ends with it.
  if timeout --kill-after=10 240 dbus-run-session -- "$python" "$here/spoken.py" "$@"; then
    exit 0
  fi
  echo "attempt $attempt of 2 failed"
done
exit 1
