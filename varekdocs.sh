#!/usr/bin/env bash
# Varekdocs: set up, build and run, or build and test, on Debian 12.
#   ./varekdocs.sh run [FILE]   install what is missing, build (Release), start the program
#   ./varekdocs.sh test         install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc 2>/dev/null || echo 2)

configure() { # configure <dir> <type> [extra cmake args...]
    local dir=$1 type=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

case "${1:-}" in
run)
    shift
    bash scripts/install-deps.sh
    configure build-release Release -DVAREK_BENCH=OFF
    # The two programs only (the converter is started by the main program).
    cmake --build build-release -j "$jobs" --target varekdocs docx2kvr
    exec build-release/app/varekdocs "$@"
    ;;
test)
    bash scripts/install-deps.sh
    configure build Debug -DVAREK_WERROR=ON
    cmake --build build -j "$jobs"
    # GUI tests need a display; xvfb-run gives every run its own.
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir build --output-on-failure --timeout 900 -j "$jobs"
    ;;
*)
    echo "usage: $0 run [FILE] | test" >&2
    exit 2
    ;;
esac
