#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs each for SECONDS (default 60), FUZZ_JOBS targets at a time (default:
# half the processors). The starting inputs are written by the project's own fuzz_inputs; what a
# run adds to a corpus stays in build-fuzz/corpus/. A finding (crash, leak, time-out, memory
# beyond the limit) is kept in build-fuzz/findings/ and makes the script fail.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
cores=$(nproc 2>/dev/null || echo 2)
jobs=${FUZZ_JOBS:-$(((cores + 1) / 2))}
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DVAREK_FUZZ=ON -DVAREK_BENCH=OFF >/dev/null
cmake --build "$build" -j "$cores" --target fuzz_all

inputs=$build/inputs
rm -rf "$inputs"
"$build/fuzz/fuzz_inputs" "$inputs"
mkdir -p "$build/findings" "$build/logs"

targets=()
for program in "$build"/fuzz/fuzz_*; do
    name=$(basename "$program")
    [ "$name" = fuzz_inputs ] && continue
    [ -x "$program" ] && targets+=("${name#fuzz_}")
done

run_one() { # run_one <target>: one libFuzzer run, its log in build-fuzz/logs/<target>.log
    local target=$1
    local corpus=$build/corpus/$target
    mkdir -p "$corpus"
    # Every input must finish in a few seconds and a small amount of memory; the readers'
    # own limits are far below these. The interpreter stops every text after a fixed budget
    # of work: under a second in a Release build, but up to about five seconds here, where
    # the sanitizers check each copy of a text that has grown to the size limit. An input
    # that runs past the limit below is a finding (on a machine busy with other work, run it
    # alone to tell a slow input from a slow machine).
    local timeout=10
    if "$build/fuzz/fuzz_$target" "$corpus" "$inputs/$target" \
        -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        >"$build/logs/$target.log" 2>&1; then
        echo "$target: $(grep -m1 '^stat::number_of_executed_units' "$build/logs/$target.log" |
            awk '{print $2}') executions, no finding"
    else
        echo "$target: FINDING (see $build/logs/$target.log)"
        tail -n 40 "$build/logs/$target.log"
        return 1
    fi
}
export -f run_one
export build seconds inputs

echo "Fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
