#!/usr/bin/env bash
# Runs each fuzz target for a while and prints its runs and findings.
#   tools/run-fuzzers.sh [seconds per target, default 600] [target names...]
# Builds build/fuzz (clang, AddressSanitizer and UndefinedBehaviorSanitizer) first. The corpus
# each target grows is kept in build/fuzz/fuzz/corpus/<target>; inputs that fail are written to
# build/fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_bmp_reader fuzz_settings fuzz_capture fuzz_text_reader)

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
    -DCMAKE_CXX_COMPILER=clang++ -DTAVRELIX_SANITIZE=address,undefined -DTAVRELIX_FUZZ=ON >/dev/null
cmake --build build/fuzz --target fuzz_targets

status=0
for target in "${targets[@]}"; do
    seeds=res/bitmaps
    [ "$target" = fuzz_settings ] && seeds=fuzz/corpus/settings
    corpus=build/fuzz/fuzz/corpus/$target
    findings=build/fuzz/findings/$target
    log=build/fuzz/findings/$target.log
    mkdir -p "$corpus" "$findings"
    echo "== $target for $seconds s"
    if nice -n 10 "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=30 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" >"$log" 2>&1; then
        echo "no finding"
    else
        echo "FINDING: see $log and $findings/"
        status=1
    fi
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^Done' "$log" || true
done
exit $status
