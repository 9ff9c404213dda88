#!/usr/bin/env bash
# Sets up, builds the debug preset (ASan + UBSan) and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh debug
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
# The window test needs a display: start a virtual one when Xvfb is installed and none is set.
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null 2>&1; then
  Xvfb :99 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do [ -S /tmp/.X11-unix/X99 ] && break; sleep 0.1; done
  export DISPLAY=:99
fi
ctest --preset debug "$@"
