#!/usr/bin/env bash
# The network message decoder under libFuzzer for a bounded time, from the seeds in tests/fuzz/net-corpus/.
# Usage: tests/fuzz/run_net.sh [SECONDS]   (default 30). A crash input is kept in build-fuzz/crashes-fuzz_net/;
# copy it to tests/fuzz/net-corpus/ so fuzz_net_replay runs it in every build from then on.
set -euo pipefail
cd "$(dirname "$0")/../.."
tests/fuzz/libfuzzer.sh fuzz_net "${1:-30}" 4096 tests/fuzz/net-corpus
