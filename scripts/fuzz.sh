#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs each for a while: scripts/fuzz.sh [seconds] [target...]
# Targets: text_rows, byte_rows, setting_json, dictionary, answer_decoder. Crashes are written to build/fuzz/artifacts/.
# Debian 12's default clang 14 cannot build coverage-instrumented coroutine code with UBSan ("Cannot represent a
# difference across sections"), so this uses clang 16 from the Debian 12 archive, installing it when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(text_rows byte_rows setting_json dictionary answer_decoder)

CLANG_VERSION=16
if ! command -v "clang++-$CLANG_VERSION" >/dev/null ||
   ! dpkg-query -W -f='${Status}' "libclang-rt-$CLANG_VERSION-dev" 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing clang $CLANG_VERSION and its sanitizer and fuzzer runtimes"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    "clang-$CLANG_VERSION" "libclang-rt-$CLANG_VERSION-dev"
fi
bash scripts/setup.sh

if [ ! -f build/fuzz/build.ninja ]; then
  CC="clang-$CLANG_VERSION" CXX="clang++-$CLANG_VERSION" \
    cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build build/fuzz -j "${FUZZ_JOBS:-4}"
mkdir -p build/fuzz/artifacts
for target in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  # The JSON readers need room for inputs that nest thousands of levels deep.
  max_len=4096
  case "$target" in setting_json | dictionary) max_len=65536 ;; esac
  echo "== fuzz_$target for ${seconds}s"
  ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="build/fuzz/artifacts/${target}-" "$corpus"
done
