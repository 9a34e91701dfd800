#!/usr/bin/env bash
# Installs what is missing, builds Marvoke in build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target marvoke
exec build/bin/marvoke
