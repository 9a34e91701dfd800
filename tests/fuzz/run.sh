#!/usr/bin/env bash
# The music fuzz targets for a bounded time each: fuzz_midi (the whole engine) for ENGINE_SECONDS, then
# fuzz_midifile (the file check and its normalised copy alone) for FILE_SECONDS, both from the seeds in
# tests/fuzz/corpus/ with the dictionary tests/fuzz/midi.dict.
# Usage: tests/fuzz/run.sh [ENGINE_SECONDS [FILE_SECONDS]]   (default 45 and 40). A crash input is kept in
# build-fuzz/crashes-TARGET/; copy it to tests/fuzz/crashes/ so the replays run it in every build from then on.
set -euo pipefail
cd "$(dirname "$0")/../.."
tests/fuzz/libfuzzer.sh fuzz_midi "${1:-45}" 16384 -dict=tests/fuzz/midi.dict tests/fuzz/corpus
tests/fuzz/libfuzzer.sh fuzz_midifile "${2:-40}" 16384 -dict=tests/fuzz/midi.dict tests/fuzz/corpus
