#!/usr/bin/env bash
# A picture of the main window with a template open, taken under a virtual display.
#   scripts/screenshot.sh [BUILD_DIR] [OUTPUT.png]    (defaults: build, /tmp/varekdocs-main-window.png)
# The picture is written outside the repository; the test that takes it lives in test_app_ui_program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
output=${2:-/tmp/varekdocs-main-window.png}
cmake --build "$build" --target test_app_ui_program >/dev/null
VAREK_SCREENSHOT="$output" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/test_app_ui_program" --gtest_filter='ApplicationTest.Screenshot' >/dev/null
echo "$output"
