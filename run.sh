#!/usr/bin/env bash
# Builds Tavrelix and runs what can be shown so far.
set -euo pipefail
cd "$(dirname "$0")"
source tools/install-deps.sh
tavrelix_install_deps

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)"
echo
echo "Tavrelix is built. The practice game and the program itself are not ready to be shown yet;"
echo "what runs today is the move search benchmark and the core test suite:"
echo
build/release/bench/core_bench --benchmark_min_time=0.1
