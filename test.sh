#!/usr/bin/env bash
# Builds Tavrelix and runs every test: the clang-format check, the normal build, a Debug build
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a Debug build under
# ThreadSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source tools/install-deps.sh
tavrelix_install_deps

jobs=$(nproc)

echo "== clang-format"
git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror

run_suite() {
    local dir=$1
    shift
    echo "== $dir"
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DTAVRELIX_SANITIZE=address,undefined
# ThreadSanitizer runs many times slower: the exhaustive loops of a few tests take every tenth
# case there (see tests/CaseStride.h).
TSAN_OPTIONS=halt_on_error=1 TAVRELIX_SHORT_RUNS=1 \
    run_suite build/tsan -DCMAKE_BUILD_TYPE=Debug -DTAVRELIX_SANITIZE=thread
# The fuzz targets, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, each
# for a fixed number of runs (tools/run-fuzzers.sh runs them for longer).
echo "== build/fuzz"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
    -DCMAKE_CXX_COMPILER=clang++ -DTAVRELIX_SANITIZE=address,undefined -DTAVRELIX_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$jobs" --target fuzz_targets
ctest --test-dir build/fuzz --output-on-failure -L fuzz
echo "All tests passed."
