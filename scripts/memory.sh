#!/usr/bin/env bash
# The memory the program takes with N small templates open, under a virtual display: the
# proportional set size (PSS) of the program and of every web engine process it started,
# added up, in megabytes.
#   scripts/memory.sh [BUILD_DIR] [N] [SECONDS]    (defaults: build, 6, 20)
# A fresh user (settings, data and runtime folders) in a temporary folder; nothing of the
# real user's is read or written.
set -euo pipefail

# Inside the virtual display: start the program on the files, let it settle, add up.
if [ "${1:-}" = "--measure" ]; then
    settle=$2
    shift 2
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$settle"
    pids=("$pid")
    queue=("$pid")
    while [ ${#queue[@]} -gt 0 ]; do
        children=$(ps -o pid= --ppid "${queue[0]}" || true)
        queue=("${queue[@]:1}")
        for child in $children; do
            pids+=("$child")
            queue+=("$child")
        done
    done
    total=0
    processes=0
    for p in "${pids[@]}"; do
        if [ -r "/proc/$p/smaps_rollup" ]; then
            kb=$(awk '/^Pss:/ {print $2}' "/proc/$p/smaps_rollup")
            total=$((total + ${kb:-0}))
            processes=$((processes + 1))
        fi
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$(($# - 1)) templates: $((total / 1024)) MB PSS in $processes processes"
    exit 0
fi

cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-6}
settle=${3:-20}
program="$build/app/varekdocs"
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
files=()
for i in $(seq "$count"); do
    cp tests/fixtures/converter/contract.kvr "$work/template-$i.kvr"
    files+=("$work/template-$i.kvr")
done

xvfb-run -a -s "-screen 0 1280x1024x24" "$PWD/scripts/memory.sh" --measure "$settle" \
    "$program" "${files[@]}"
