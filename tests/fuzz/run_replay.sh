#!/usr/bin/env bash
# The replay file fuzz target for a bounded time. Usage: tests/fuzz/run_replay.sh [SECONDS] (default 30).
# A crash input is kept in build-fuzz/crashes-fuzz_replay/; copy it to tests/fuzz/replay-corpus/ so that
# fuzz_replay_replay runs it in every build from then on.
set -euo pipefail
cd "$(dirname "$0")/../.."
seeds=(tests/fuzz/replay-corpus)
[ -d tests/replay/fixtures ] && seeds+=(tests/replay/fixtures)
exec tests/fuzz/libfuzzer.sh fuzz_replay "${1:-30}" 65536 "${seeds[@]}"
