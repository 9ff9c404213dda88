#!/usr/bin/env bash
# Sets up, builds the debug preset (ASan + UBSan) and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh debug
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
ctest --preset debug "$@"
