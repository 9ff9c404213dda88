#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs each for a while: scripts/fuzz.sh [seconds] [target...]
# Targets: text_rows, byte_rows, setting_json, answer_decoder. Crashes are written to build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(text_rows byte_rows setting_json answer_decoder)
if [ ! -f build/fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build build/fuzz -j 8
mkdir -p build/fuzz/artifacts
for target in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  echo "== fuzz_$target for ${seconds}s"
  ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/artifacts/${target}-" "$corpus"
done
