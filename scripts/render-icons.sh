#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the fixed-size icons from data/icons/velmira.svg and packs the
# Windows icon. The results are committed, so a build needs no renderer; run
# this again only when the artwork changes.
# Needs: rsvg-convert (librsvg2-bin) and convert (imagemagick).
# The 32-pixel PNG is drawn by hand as a 256-colour image and is not rendered.
. "$(dirname "$0")/lib.sh"
cd "$(dirname "$0")/../data/icons"

for tool in rsvg-convert convert; do
  command -v "$tool" >/dev/null ||
    die "$tool is missing (apt-get install librsvg2-bin imagemagick)"
done

for size in 16 24 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "velmira-$size.png" velmira.svg
done

# Windows picks the size it needs from one .ico; -strip keeps the file free of
# timestamps, so an unchanged picture gives an unchanged file.
convert velmira-16.png velmira-24.png velmira-32.png velmira-48.png \
  velmira-64.png velmira-256.png -strip velmira.ico
