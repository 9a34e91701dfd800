#!/usr/bin/env bash
# Builds the game and takes every picture the README shows: docs/settings.png, docs/game.png, docs/controls.png
# and docs/network.png under a private Xvfb, and docs/wayland.png under weston's headless compositor (from an
# install into a temporary folder, as the Wayland test runs it). The build folder is build/ unless BUILD_DIR
# names another.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
scripts/deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"
python3 tests/e2e/screenshots.py --binary "$build/bin/marvoke" --out docs
rm -rf docs/.screenshots

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > /dev/null
python3 tests/e2e/test_wayland.py --prefix "$work/prefix" --out "$work/wayland"
cp "$work/wayland/wayland-start.png" docs/wayland.png
echo docs/wayland.png
