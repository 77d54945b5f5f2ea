#!/bin/sh
# Installs what is missing, builds everything and runs every automatic check. It needs no display.
# Usage: [BUILD_DIR=build] ./check.sh [CMAKE_OPTION...]
set -eu
cd "$(dirname "$0")"
build=${BUILD_DIR:-build}

tools/install_packages.sh run build check
cmake -S . -B "$build" --log-level=WARNING -DBUILD_TESTING=ON "$@"
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error
