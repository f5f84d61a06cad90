#!/usr/bin/env bash
# Builds Tavrelix and shows what runs so far: the practice game drawn and played, and the core
# benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
source tools/install-deps.sh
tavrelix_install_deps

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)"
echo
echo "The program's windows and its play on a desktop are not ready yet. What runs today:"
echo
mkdir -p build/frames
build/release/tools/render_frames build/frames
echo
build/release/tools/practice_stats
echo
build/release/bench/core_bench --benchmark_min_time=0.1
