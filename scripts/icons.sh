#!/usr/bin/env bash
# Renders the committed scalable icon into the PNG sizes the window carries
# and the desktop installs (run after a change to the SVG; needs rsvg-convert
# from librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" org.tarvelo.Tarvelo.svg -o "icons/org.tarvelo.Tarvelo-$size.png"
done
