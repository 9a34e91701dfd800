#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as built, once under ASan + UBSan; and
# the music's threaded tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOKE_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

# The music under libFuzzer: the whole engine for 45 s, the file check alone for 40 s; a crash input fails the run.
tests/fuzz/run.sh 45 40
# The network message decoder under libFuzzer for half a minute.
tests/fuzz/run_net.sh 30
# The replay file's decoder under libFuzzer for half a minute.
tests/fuzz/run_replay.sh 30

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARVOKE_WERROR=ON -DMARVOKE_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --timeout 900

# The music's threads (the audio output's workers and its real-time stream, with the fake output that stands in
# for a sound server) under ThreadSanitizer: any report fails. FluidSynth and PulseAudio are not built for it, so
# the tests against a real sound server stay in the two runs above. About 20 s once built.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOKE_WERROR=ON -DMARVOKE_TSAN=ON
cmake --build build-tsan -j "$jobs" --target test_music test_audiooutput test_mediaplayer
for t in test_music test_audiooutput test_mediaplayer; do
  QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=halt_on_error=1 build-tsan/bin/$t
done
