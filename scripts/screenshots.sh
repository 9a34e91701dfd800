#!/usr/bin/env bash
# Builds the game and takes the README's screenshots under a private Xvfb: docs/settings.png and docs/game.png.
# The build folder is build/ unless BUILD_DIR names another.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
scripts/deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target marvoke marvoke_tune
python3 tests/e2e/screenshots.py --binary "$build/bin/marvoke" --out docs
rm -rf docs/.screenshots
