#!/usr/bin/env bash
# The memory the program takes with small templates open, under a virtual display: the
# proportional set size (PSS) of the program and of every web engine process it started,
# added up, in megabytes; first with one template, then with N, and what each template beyond
# the first adds.
#   scripts/memory.sh [BUILD_DIR] [N] [SECONDS]    (defaults: build, 6, 20)
# Each template asks its interview when it opens, and the next file waits for that dialog:
# the script answers every interview with Enter (xdotool and xprop are needed) until the main
# window shows the last template finished (its title names it without ".kvr") with no dialog
# left, then lets the program settle for SECONDS before adding up. A run in which that did
# not happen in time says so: its figure is too low. A fresh user (settings, data and runtime
# folders) in a temporary folder; nothing of the real user's is read or written.
set -euo pipefail

# Inside the virtual display: start the program on the files, answer the interviews, let it
# settle, add up.
if [ "${1:-}" = "--measure" ]; then
    settle=$2
    shift 2
    templates=$(($# - 1))
    last=$(basename "${*: -1}" .kvr)
    "$@" >/dev/null 2>&1 &
    pid=$!
    # A dialog is a window of the program that stands for another one (WM_TRANSIENT_FOR). The
    # files open in their order, so the last one finished means all are open. (Window ids
    # come back for later dialogs: they count nothing.)
    opened=no
    deadline=$((SECONDS + 30 * templates))
    while [ "$SECONDS" -lt "$deadline" ]; do
        dialogs=0
        finished=no
        for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
            if xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null | grep -q "window id"; then
                dialogs=$((dialogs + 1))
                xdotool windowfocus --sync "$window" key --clearmodifiers Return 2>/dev/null || true
            elif xdotool getwindowname "$window" 2>/dev/null | grep -qF "$last - "; then
                finished=yes
            fi
        done
        if [ "$dialogs" -eq 0 ] && [ "$finished" = yes ]; then
            opened=yes
            break
        fi
        sleep 1
    done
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
    echo "$templates $((total / 1024)) $processes $opened"
    exit 0
fi

cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-6}
settle=${3:-20}
program="$build/app/varekdocs"
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
for tool in xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is needed (apt-get install xdotool x11-utils)" >&2; exit 2; }
done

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

measure() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$PWD/scripts/memory.sh" --measure "$settle" \
        "$program" "$@"
}
# How a run ended: all templates open, or not (then its figure is too low).
state() {
    if [ "$1" = yes ]; then
        echo "all open"
    else
        echo "NOT ALL OPEN within the time: the figure is too low"
    fi
}
read -r _ one oneProcesses oneOpened < <(measure "${files[0]}")
echo "1 template: $one MB PSS in $oneProcesses processes ($(state "$oneOpened"))"
if [ "$count" -gt 1 ]; then
    read -r _ all allProcesses allOpened < <(measure "${files[@]}")
    echo "$count templates: $all MB PSS in $allProcesses processes ($(state "$allOpened"))"
    echo "each template beyond the first: $(((all - one) / (count - 1))) MB PSS"
fi
