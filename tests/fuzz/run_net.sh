#!/usr/bin/env bash
# Builds the network message fuzz target with Clang (libFuzzer, ASan, UBSan) and runs it for a bounded time.
# Usage: tests/fuzz/run_net.sh [SECONDS]   (default 30). A crash input is kept in build-fuzz/crashes-net/; copy it
# to tests/fuzz/net-corpus/ so fuzz_net_replay runs it in every build from then on.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-30}
command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang libclang-rt-14-dev" >&2; exit 2; }

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOKE_SANITIZE=ON -DMARVOKE_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_net >/dev/null

work=build-fuzz/fuzz-corpus-net
mkdir -p "$work" build-fuzz/crashes-net
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-fuzz/bin/fuzz_net -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix=build-fuzz/crashes-net/ -print_final_stats=1 "$work" tests/fuzz/net-corpus
