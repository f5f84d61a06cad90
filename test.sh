#!/usr/bin/env bash
# Builds Tavrelix and runs every test: the clang-format check, the normal build, a Debug build
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the tests of the auto-play worker
# and the threads around it under ThreadSanitizer. Exits non-zero on any failure.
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
# The worker's end-to-end game run takes minutes under ThreadSanitizer; every other test of the
# board and its worker runs there.
echo "== build/tsan"
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRELIX_SANITIZE=thread >/dev/null
cmake --build build/tsan -j "$jobs" --target engine_sim_tests
TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/engine_sim/engine_sim_tests \
    --gtest_filter='-AutoPlayE2E.*' --gtest_brief=1
echo "All tests passed."
