#!/usr/bin/env bash
# The converter's whole run as a user or a script starts it: wall time (median of RUNS) and
# peak memory (maximum resident set) on generated documents of 2 000 and 20 000 paragraphs,
# without a display and under a virtual one; pandoc's DOCX to HTML run on the same files
# beside it when pandoc is installed. Under the display the progress window (and with it the
# GUI toolkit) comes up only in runs longer than half a second, so the peak there depends on
# whether any run was that slow.
#   scripts/converter-bench.sh [BUILD_DIR] [RUNS]   (defaults: build-release, 5; a relative
#   BUILD_DIR is taken from the repository's folder)
# Needs the targets docx2kvr and docx_sample built in BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
runs=${2:-5}
case "$build" in
/*) ;;
*) build="$PWD/$build" ;;
esac
program="$build/converter/docx2kvr"
sample="$build/bench/docx_sample"
for f in "$program" "$sample"; do
    [ -x "$f" ] || { echo "not built: $f" >&2; exit 1; }
done

work=$(mktemp -d /tmp/varekdocs-convbench.XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"

# Median wall seconds and largest peak KB of RUNS runs of the command; the command's own
# output is dropped.
measure() {
    local times=() peak=0 line seconds kb
    if ! "$@" >/dev/null 2>&1; then
        echo "failed: $*"
        return
    fi
    for _ in $(seq 1 "$runs"); do
        line=$(/usr/bin/time -f "%e %M" "$@" 2>&1 >/dev/null | tail -n 1)
        seconds=${line% *}
        kb=${line#* }
        times+=("$seconds")
        [ "$kb" -gt "$peak" ] && peak=$kb
    done
    local median
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
    echo "$median s, peak $((peak / 1024)) MiB"
}

# Messages go to the error output there too: a closing note (brace expressions in the sample's
# text are named) would wait in its box for a click that never comes.
display_run() {
    VAREK_MESSAGES_TO_STDERR=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
# What every run pays before it converts anything: the program's start and its libraries.
echo "docx2kvr --help:             $(measure "$program" --help)"
for paragraphs in 2000 20000; do
    file="$work/p$paragraphs.docx"
    "$sample" "$paragraphs" "$file"
    echo "$paragraphs paragraphs ($(($(stat -c %s "$file") / 1024)) KB):"
    echo "  docx2kvr, no display:      $(env -u DISPLAY -u WAYLAND_DISPLAY \
        VAREK_MESSAGES_TO_STDERR=1 bash -c "$(declare -f measure); runs=$runs; \
        measure '$program' '$file'")"
    echo "  docx2kvr, virtual display: $(display_run bash -c "$(declare -f measure); \
        runs=$runs; measure '$program' '$file'")"
    if command -v pandoc >/dev/null; then
        echo "  pandoc -f docx -t html:    $(measure pandoc -f docx -t html -o "$work/out.html" \
            "$file")"
    fi
done
command -v pandoc >/dev/null || echo "(pandoc is not installed: no comparison)"
