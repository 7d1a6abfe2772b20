#!/usr/bin/env bash
# Start-up time of the desktop program: from the start of the process to its main window being
# shown (mapped and viewable), under a virtual display, for a first start (a fresh user: data
# files deployed) and for later starts, with and without a template on the command line; and
# beside it the floor: an empty frame in a program linked with the same libraries
# (bench/empty_frame), started the same way.
#   scripts/startup-bench.sh [BUILD_DIR] [RUNS] [TEMPLATE]
#   (defaults: build-release, 5, the converter's test template; a relative BUILD_DIR is taken
#   from the repository's folder, an absolute one as it stands)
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

# One start of PROGRAM: milliseconds until its window named WINDOW is viewable; the program
# is then closed.
#   one_start WINDOW PROGRAM [ARGS...]
one_start() {
    local start end pid window=$1
    shift
    start=$(now_ms)
    "$@" >/dev/null 2>&1 &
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
