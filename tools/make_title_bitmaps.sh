#!/bin/sh
# Makes each test's title.bmp from its title.svg: uncompressed, 24 bits, of the size that the source states.
set -eu
cd "$(dirname "$0")/.."
tools/install_packages.sh pictures

for source in tests/*/title.svg; do
    # Drawn four times as large and then reduced, so that no seams show between facets.
    rsvg-convert --zoom 4 --background-color white "$source" |
        convert png:- -alpha off -resize 25% -type TrueColor -compress none -strip \
            -units PixelsPerCentimeter -density 0 "BMP3:${source%.svg}.bmp"
done
