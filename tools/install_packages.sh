#!/bin/sh
# Installs those packages of packages.txt that serve the given purposes and are missing.
# Usage: tools/install_packages.sh PURPOSE...
set -eu
cd "$(dirname "$0")/.."

fail() {
    echo "$1" >&2
    exit 1
}

has() {
    command -v "$1" >/dev/null
}

# Without Debian's package database, a few telltale files stand for each purpose.
seems_present() {
    case $1 in
    run) has fc-list && fc-list | grep -q "Liberation Serif" ;;
    build) has c++ && has cmake && has pkg-config && pkg-config --exists Qt6Widgets xcb ;;
    check) has clang-format && has Xvfb && has openbox && has xdotool && has wmctrl && has xprop && has xwininfo && has xclip ;;
    pictures) has rsvg-convert && has convert ;;
    esac
}

is_installed() {
    if has dpkg-query; then
        dpkg-query -W -f '${db:Status-Status}\n' "$2" 2>/dev/null | grep -qx installed
    else
        seems_present "$1"
    fi
}

missing=
while read -r purpose package; do
    for wanted; do
        if [ "$purpose" = "$wanted" ] && ! is_installed "$purpose" "$package"; then
            missing="$missing $package"
        fi
    done
done <packages.txt
[ -n "$missing" ] || exit 0

has apt-get || fail "This system has no apt: install its equivalents of these Debian packages and try again:$missing."
as_root=
if [ "$(id -u)" -ne 0 ]; then
    has sudo || fail "Ask an administrator to run this command, then try again: apt-get install$missing"
    as_root=sudo
fi

echo "Installing the missing packages:$missing"
$as_root apt-get update -qq
# shellcheck disable=SC2086 # one word a package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
