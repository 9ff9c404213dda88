#!/usr/bin/env bash
# Configures (once) and builds one preset: scripts/build.sh debug|release [target...] (default: everything)
# QV_JOBS caps the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
shift || true
bash scripts/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Relative paths in the cache key, so a fresh clone elsewhere (CI) reuses what was compiled here.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
if [ ! -f "build/$preset/build.ninja" ]; then
  cmake --preset "$preset" >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset "$preset" -j "${QV_JOBS:-$(nproc)}" "${targets[@]}"
