#!/usr/bin/env bash
# Builds Tavrelix and shows it at work: it plays a few games of the practice game on the
# simulated desktop, faster than real time, and prints what happened.
set -euo pipefail
cd "$(dirname "$0")"
source tools/install-deps.sh
tavrelix_install_deps

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)"
echo
echo "Tavrelix plays the practice game on a simulated desktop (its own windows come later):"
echo
mkdir -p build/frames
build/release/tools/play_practice 5 build/frames/last-frame.png
echo
echo "The move search against a random player, directly on the game's rules:"
echo
build/release/tools/practice_stats
