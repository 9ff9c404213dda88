#!/usr/bin/env bash
# Sets up, builds the release executable (and the libraries it links, no tests or benchmarks) and plays: a window
# where there is a display, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release partygames
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]:-} " in
    *" --headless "*) ;;
    *) echo "No display found: running headless."; args=(--headless --frames 600 "${args[@]}") ;;
  esac
fi
exec ./build/release/app/partygames "${args[@]}"
