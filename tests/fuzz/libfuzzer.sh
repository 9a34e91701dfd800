#!/usr/bin/env bash
# Builds one fuzz target with Clang (libFuzzer, ASan, UBSan) in build-fuzz/ and runs it for a bounded time.
# Usage: tests/fuzz/libfuzzer.sh TARGET SECONDS MAX_LEN SEED_FOLDER...
# Its working corpus is build-fuzz/corpus-TARGET/; a crash input is kept in build-fuzz/crashes-TARGET/.
set -euo pipefail
cd "$(dirname "$0")/../.."
target=$1 seconds=$2 maxlen=$3
shift 3
command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang libclang-rt-14-dev" >&2; exit 2; }
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOKE_SANITIZE=ON -DMARVOKE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" --target "$target" >/dev/null
mkdir -p "build-fuzz/corpus-$target" "build-fuzz/crashes-$target"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "build-fuzz/bin/$target" -max_total_time="$seconds" -max_len="$maxlen" -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="build-fuzz/crashes-$target/" -print_final_stats=1 "build-fuzz/corpus-$target" "$@"
