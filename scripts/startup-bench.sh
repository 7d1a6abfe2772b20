#!/usr/bin/env bash
# Start-up time of the desktop program: from the start of the process to its main window being
# shown (mapped and viewable), under a virtual display, for a first start (a fresh user: data
# files deployed) and for later starts, with and without a template on the command line.
#   scripts/startup-bench.sh [BUILD_DIR] [RUNS] [TEMPLATE]
#   (defaults: build-release, 5, the converter's test template; a relative BUILD_DIR is taken
#   from the repository's folder, an absolute one as it stands)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
runs=${2:-5}
file=$(realpath "${3:-tests/fixtures/converter/contract.kvr}")
case "$build" in
/*) program="$build/app/varekdocs" ;;
*) program="$PWD/$build/app/varekdocs" ;;
esac
[ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }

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

# One start: milliseconds until the main window is viewable; the program is then closed.
one_start() {
    local start end pid
    start=$(now_ms)
    "$program" "$@" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1 3000); do
        if xwininfo -name Varekdocs 2>/dev/null | grep -q "IsViewable"; then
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

echo "first start (fresh user): $(one_start) ms"
for label in "later start" "later start with a template"; do
    times=()
    for _ in $(seq 1 "$runs"); do
        if [ "$label" = "later start" ]; then
            times+=("$(one_start)")
        else
            times+=("$(one_start "$file")")
        fi
    done
    sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
    echo "$label ($runs runs, ms, sorted): $sorted"
done
