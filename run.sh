#!/bin/sh
# Installs what is missing, builds one program and starts it.
# Usage: ./run.sh NAME
set -eu
cd "$(dirname "$0")"

programs=$(sed -n 's/^add_school_test(\(.*\))$/\1/p' CMakeLists.txt)
name=
for program in $programs; do
    [ "$program" != "${1-}" ] || name=$program
done
if [ -z "$name" ]; then
    echo "Usage: ./run.sh NAME, where NAME is one of these programs:" >&2
    echo "$programs" | sed 's/^/  /' >&2
    exit 2
fi
if [ -z "${DISPLAY-}${WAYLAND_DISPLAY-}" ]; then
    echo "There is no display: run this command in a terminal on a graphical desktop." >&2
    exit 1
fi

tools/install_packages.sh run build
cmake -S . -B build --log-level=WARNING
cmake --build build --parallel "$(nproc)" --target "$name"
exec "build/bin/$name"
