#!/usr/bin/env bash
# Builds the music fuzz targets with Clang (libFuzzer, ASan, UBSan) and runs each for a bounded time: fuzz_midi
# (the whole engine) for ENGINE_SECONDS, then fuzz_midifile (the file check and its normalised copy alone)
# for FILE_SECONDS.
# Usage: tests/fuzz/run.sh [ENGINE_SECONDS [FILE_SECONDS]]   (default 45 and 40). A crash input is kept in
# build-fuzz/crashes/; copy it to tests/fuzz/crashes/ so the replays run it in every build from then on.
set -euo pipefail
cd "$(dirname "$0")/../.."
engine_seconds=${1:-45}
file_seconds=${2:-40}
command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang libclang-rt-14-dev" >&2; exit 2; }

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOKE_SANITIZE=ON -DMARVOKE_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_midi fuzz_midifile marvoke_tune >/dev/null

mkdir -p build-fuzz/crashes
run() {
  local target=$1 seconds=$2 work=build-fuzz/corpus-$1
  mkdir -p "$work"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/bin/$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=1024 \
      -dict=tests/fuzz/midi.dict -artifact_prefix="build-fuzz/crashes/$target-" -print_final_stats=1 \
      "$work" tests/fuzz/corpus
}
run fuzz_midi "$engine_seconds"
run fuzz_midifile "$file_seconds"
