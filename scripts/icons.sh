#!/usr/bin/env bash
# Renders the committed scalable icon into the sizes the desktop installs
# (PNG) and the window carries (raw RGBA in Qt's compressed form, which the
# program unpacks without loading any image format plugin, so that start-up
# stays fast). Run after a change to the SVG; needs rsvg-convert (librsvg2-bin),
# ImageMagick's convert and python3.
set -euo pipefail
cd "$(dirname "$0")/../data"
for size in 16 22 24 32 48 64 128 256; do
    png="icons/org.tarvelo.Tarvelo-$size.png"
    rsvg-convert -w "$size" -h "$size" org.tarvelo.Tarvelo.svg -o "$png"
    convert "$png" -depth 8 "RGBA:icons/raw.rgba"
    python3 - "icons/raw.rgba" "icons/org.tarvelo.Tarvelo-$size.rgba.z" <<'PY'
import struct, sys, zlib
raw = open(sys.argv[1], 'rb').read()
# qCompress's layout: the unpacked length (big-endian), then a zlib stream.
open(sys.argv[2], 'wb').write(struct.pack('>I', len(raw)) + zlib.compress(raw, 9))
PY
    rm icons/raw.rgba
done
