#!/usr/bin/env bash
# The memory the program takes with small templates open, under a virtual display: the
# proportional set size (PSS) of the program and of every web engine process it started,
# added up, in megabytes; first with one template, then with N, and what each template beyond
# the first adds. The pages of all templates share one web process: a run counts only when the
# web process of the first page is the one alive at the end (no other was ever seen, so none
# ended and came back fresh, which would hold little) and no warning or message window of the
# program was shown. The script says which run broke that and ends with status 1.
#   scripts/memory.sh [BUILD_DIR] [N] [SECONDS]    (defaults: build, 6, 20)
# With "register" first, the page of a register instead, once for each number of records
# (a fresh user whose registers folder holds a register of that many documents, made by the
# build's register_sample, and the program opened on its register template):
#   scripts/memory.sh register [BUILD_DIR] [RECORDS...]    (defaults: build, 200 20000)
# Each run also says what the web process alone takes.
# Each template asks its interview when it opens, and the next file waits for that dialog:
# the script answers every interview with Enter (xdotool and xprop are needed) until the main
# window shows the last template finished (its title names it without ".kvr") with no dialog
# left, then lets the program settle for SECONDS before adding up. A run in which that did
# not happen in time says so: its figure is too low. With openbox installed, it manages the
# windows as a desktop's window manager does. A fresh user (settings, data and runtime
# folders) in a temporary folder; nothing of the real user's is read or written.
set -euo pipefail

# Inside the virtual display: start the program on the files, answer the interviews, let it
# settle, add up.
if [ "${1:-}" = "--measure" ]; then
    settle=$2
    shift 2
    templates=$(($# - 1))
    last=$(basename "${*: -1}" .kvr)
    manager=
    if command -v openbox >/dev/null; then
        openbox >/dev/null 2>&1 &
        manager=$!
    fi
    "$@" >/dev/null 2>&1 &
    pid=$!
    # The web processes ever seen, and the windows of the program's own messages and warnings
    # (titled with its name; the interviews are titled with theirs).
    webSeen=" "
    warnings=0
    webProcesses() {
        local p
        for p in $(pgrep -P "$pid" 2>/dev/null || true); do
            if tr '\0' ' ' 2>/dev/null <"/proc/$p/cmdline" | grep -q WebKitWebProcess; then
                echo "$p"
            fi
        done
    }
    noteWebProcesses() {
        local p
        for p in $(webProcesses); do
            case "$webSeen" in *" $p "*) ;; *) webSeen="$webSeen$p " ;; esac
        done
    }
    # A dialog is a window of the program that stands for another one (WM_TRANSIENT_FOR). The
    # files open in their order, so the last one finished means all are open. (Window ids
    # come back for later dialogs: they count nothing.)
    opened=no
    deadline=$((SECONDS + 30 * templates))
    while [ "$SECONDS" -lt "$deadline" ]; do
        dialogs=0
        finished=no
        noteWebProcesses
        for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
            if xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null | grep -q "window id"; then
                dialogs=$((dialogs + 1))
                if xdotool getwindowname "$window" 2>/dev/null | grep -q "^Varekdocs"; then
                    warnings=$((warnings + 1))
                fi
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
    noteWebProcesses
    for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
        if xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null | grep -q "window id" &&
            xdotool getwindowname "$window" 2>/dev/null | grep -q "^Varekdocs"; then
            warnings=$((warnings + 1))
        fi
    done
    # One web process seen from the first page to the end, alive at the end.
    alive=$(webProcesses | tr '\n' ' ')
    same=no
    if [ "$(echo $webSeen | wc -w)" -eq 1 ] && [ " $alive" = "$webSeen" ]; then
        same=yes
    fi
    # Every web process seen still alive at the end (a register's window keeps a second view
    # ready for its next page, in a process of its own).
    kept=yes
    for p in $webSeen; do
        case " $alive" in *" $p "*) ;; *) kept=no ;; esac
    done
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
    web=0
    for p in "${pids[@]}"; do
        if [ -r "/proc/$p/smaps_rollup" ]; then
            kb=$(awk '/^Pss:/ {print $2}' "/proc/$p/smaps_rollup")
            total=$((total + ${kb:-0}))
            processes=$((processes + 1))
            case " $alive" in *" $p "*) web=$((web + ${kb:-0})) ;; esac
        fi
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -n "$manager" ]; then
        kill "$manager" 2>/dev/null || true
    fi
    echo "$templates $((total / 1024)) $processes $opened $same $warnings $kept $((web / 1024))" \
        "$(echo $webSeen | tr ' ' ',')"
    exit 0
fi

cd "$(dirname "$0")/.."
registerPage=no
if [ "${1:-}" = "register" ]; then
    registerPage=yes
    shift
fi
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
# A fresh user in `$work/$1`.
freshUser() {
    export HOME="$work/$1/home" XDG_CONFIG_HOME="$work/$1/config" XDG_DATA_HOME="$work/$1/data"
    export XDG_RUNTIME_DIR="$work/$1/runtime"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

measure() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$PWD/scripts/memory.sh" --measure "$settle" \
        "$program" "$@"
}

if [ "$registerPage" = yes ]; then
    sample="$build/bench/register_sample"
    [ -x "$sample" ] || { echo "no $sample: build it first" >&2; exit 2; }
    records=("${@:2}")
    [ ${#records[@]} -gt 0 ] || records=(200 20000)
    settle=20
    failed=0
    for n in "${records[@]}"; do
        freshUser "register-$n"
        # The registers folder a fresh user gets, made before the program's first run: what is
        # there already is kept.
        registers="$HOME/Documents/Varekdocs/Registers"
        mkdir -p "$registers"
        "$sample" "$registers" "$n"
        read -r _ all processes opened _ warnings kept web seen < <(measure "$registers/Letters.kvr")
        told="all open"
        [ "$opened" = yes ] || told="NOT OPEN within the time: the figure is too low"
        told="$told, web processes $seen"
        [ "$kept" = yes ] || told="$told, A WEB PROCESS ENDED: the figure does not count"
        [ "$warnings" -eq 0 ] || told="$told, $warnings WARNING WINDOW(S) SHOWN"
        echo "register of $n records: $all MB PSS in $processes processes, the web processes" \
            "$web MB, the program and the rest $((all - web)) MB ($told)"
        [ "$opened" = yes ] && [ "$kept" = yes ] && [ "$warnings" -eq 0 ] || failed=1
    done
    exit "$failed"
fi

freshUser templates
files=()
for i in $(seq "$count"); do
    cp tests/fixtures/converter/contract.kvr "$work/template-$i.kvr"
    files+=("$work/template-$i.kvr")
done

failed=0
# How a run ended: all templates open in the one web process with no warning, or not (then its
# figure does not count).
state() {
    local opened=$1 same=$2 warnings=$3 seen=$4
    local told=""
    if [ "$opened" = yes ]; then
        told="all open"
    else
        told="NOT ALL OPEN within the time: the figure is too low"
    fi
    if [ "$same" = yes ]; then
        told="$told, one web process throughout (pid $seen)"
    else
        told="$told, THE WEB PROCESS CHANGED (pids seen: $seen): the figure does not count"
    fi
    if [ "$warnings" -gt 0 ]; then
        told="$told, $warnings WARNING WINDOW(S) SHOWN"
    fi
    echo "$told"
}
# Whether a run counts.
counts() {
    [ "$1" = yes ] && [ "$2" = yes ] && [ "$3" -eq 0 ]
}
read -r _ one oneProcesses oneOpened oneSame oneWarnings _ _ oneSeen < <(measure "${files[0]}")
echo "1 template: $one MB PSS in $oneProcesses processes" \
    "($(state "$oneOpened" "$oneSame" "$oneWarnings" "$oneSeen"))"
counts "$oneOpened" "$oneSame" "$oneWarnings" || failed=1
if [ "$count" -gt 1 ]; then
    read -r _ all allProcesses allOpened allSame allWarnings _ _ allSeen < <(measure "${files[@]}")
    echo "$count templates: $all MB PSS in $allProcesses processes" \
        "($(state "$allOpened" "$allSame" "$allWarnings" "$allSeen"))"
    counts "$allOpened" "$allSame" "$allWarnings" || failed=1
    echo "each template beyond the first: $(((all - one) / (count - 1))) MB PSS"
fi
exit "$failed"
