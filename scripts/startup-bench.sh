#!/usr/bin/env bash
# Start-up time of the desktop program: from the start of the process to its main window being
# shown (mapped and viewable), under a virtual display, for a first start (a fresh user: data
# files deployed) and for later starts, with and without a template on the command line; and
# beside it the floor: an empty frame in a program linked with the same libraries
# (bench/empty_frame), started the same way. Then the program's own start-up steps: the median
# over RUNS traced starts of when each step ended, counted from the program's own code (after
# the dynamic loader).
#   scripts/startup-bench.sh [BUILD_DIR] [RUNS] [TEMPLATE]
#   (defaults: build-release, 5, the converter's test template; a relative BUILD_DIR is taken
#   from the repository's folder, an absolute one as it stands)
#   BENCH_CPU=N in the environment runs every start on that one processor (taskset).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
runs=${2:-5}
file=$(realpath "${3:-tests/fixtures/converter/contract.kvr}")
case "$build" in
/*) ;;
*) build="$PWD/$build" ;;
esac
program="$build/app/varekdocs"
floor="$build/bench/empty_frame"
for f in "$program" "$floor"; do
    [ -x "$f" ] || { echo "not built: $f" >&2; exit 1; }
done

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs" "$file"
fi

user=$(mktemp -d /tmp/varekdocs-bench.XXXXXX)
trap 'rm -rf "$user"' EXIT
export HOME="$user/home" XDG_CONFIG_HOME="$user/config" XDG_DATA_HOME="$user/data" \
    XDG_RUNTIME_DIR="$user/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

now_ms() { date +%s%3N; }

pin=()
if [ -n "${BENCH_CPU:-}" ]; then
    pin=(taskset -c "$BENCH_CPU")
fi

# One start of PROGRAM: milliseconds until its window named WINDOW is viewable; the program
# is then closed.
#   one_start WINDOW PROGRAM [ARGS...]
one_start() {
    local start end pid window=$1
    shift
    start=$(now_ms)
    "${pin[@]}" "$@" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1 3000); do
        if xwininfo -name "$window" 2>/dev/null | grep -q "IsViewable"; then
            end=$(now_ms)
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            echo $((end - start))
            return
        fi
        sleep 0.01
    done
    kill "$pid" 2>/dev/null || true
    echo "timeout"
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "first start (fresh user): $(one_start Varekdocs "$program") ms"
# The floor and the program's later starts take turns, so that both see the same load.
declare -A times
labels=("empty frame (floor)" "later start" "later start with a template")
for _ in $(seq 1 "$runs"); do
    times["${labels[0]}"]+="$(one_start "Empty frame" "$floor") "
    times["${labels[1]}"]+="$(one_start Varekdocs "$program") "
    times["${labels[2]}"]+="$(one_start Varekdocs "$program" "$file") "
done
for label in "${labels[@]}"; do
    sorted=$(printf '%s\n' ${times[$label]} | sort -n | tr '\n' ' ')
    echo "$label ($runs runs, ms, sorted): $sorted"
done

# One traced start of the program: its step lines, once the start is over (at most 3 s: a
# fresh user's first template opens its interview, which holds the last steps back).
#   traced_start PROGRAM [ARGS...]
traced_start() {
    local pid trace
    trace=$(mktemp "$user/trace.XXXXXX")
    VAREKDOCS_START_TRACE=1 "${pin[@]}" "$@" >/dev/null 2>"$trace" &
    pid=$!
    for _ in $(seq 1 300); do
        grep -q "association" "$trace" && break
        sleep 0.01
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    grep "^start:" "$trace"
}

# The median of each step over the runs, in the order the steps ran.
step_medians() {
    awk '{ name = $4; for (i = 5; i <= NF; ++i) name = name " " $i
           if (!(name in count)) order[++steps] = name
           times[name, ++count[name]] = $2 }
         END { for (s = 1; s <= steps; ++s) {
                   name = order[s]; n = count[name]
                   for (i = 1; i <= n; ++i) v[i] = times[name, i]
                   for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j] < v[j - 1]; --j) {
                       t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
                   printf "  %-16s %8.1f ms  (%s runs, %.1f-%.1f)\n", name, v[int((n + 1) / 2)], n, v[1], v[n] } }'
}

# The start with a template runs last: the earlier ones reopen it as the last document.
for with_template in no yes; do
    args=("$program")
    [ "$with_template" = yes ] && args+=("$file")
    lines=""
    for _ in $(seq 1 "$runs"); do
        lines+="$(traced_start "${args[@]}")"$'\n'
    done
    label="later start"
    [ "$with_template" = yes ] && label+=" with a template"
    echo "steps of a $label (ms from the program's own code, median of $runs):"
    printf '%s' "$lines" | grep "^start:" | step_medians
done
