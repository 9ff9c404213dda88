#!/usr/bin/env bash
# Checks that playing builds only the game: play.sh asks for the partygames target alone, and that target's
# build plan in the given build folder compiles no test or benchmark code.
set -euo pipefail
build="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! grep -q '^bash scripts/build.sh release partygames$' "$root/scripts/play.sh"; then
  echo "play.sh does not build the partygames target alone"
  exit 1
fi
plan="$(ninja -C "$build" -t commands partygames)"
if ! grep -q -- '-o app/partygames' <<<"$plan"; then
  echo "the partygames plan does not link the executable"
  exit 1
fi
if grep -E 'tests/CMakeFiles|bench/CMakeFiles|gtest|benchmark' <<<"$plan" | head -5 | grep .; then
  echo "the partygames plan builds test or benchmark code (above)"
  exit 1
fi
echo "play builds only the game: $(grep -c -- ' -c ' <<<"$plan") compiles"
