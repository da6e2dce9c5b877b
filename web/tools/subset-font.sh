#!/usr/bin/env bash
# Cuts the game's font down to the characters of web/font-characters.txt for
# the browser build (stb_truetype reads no hinting, so none is kept).
#   subset-font.sh FONT CHARACTERS OUT
set -euo pipefail
font="$1"; list="$2"; out="$3"
command -v pyftsubset >/dev/null || { echo "subset-font: needs pyftsubset (Debian's fonttools; run scripts/setup.sh)" >&2; exit 1; }
ranges=$(sed -e 's/#.*//' "$list" | tr -s ' \t\n' ',' | sed -e 's/^,//' -e 's/,$//')
mkdir -p "$(dirname "$out")"
pyftsubset "$font" --unicodes="$ranges" --output-file="$out.tmp" --no-hinting --layout-features='kern,liga' --notdef-outline
mv "$out.tmp" "$out"
