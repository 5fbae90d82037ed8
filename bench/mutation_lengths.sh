#!/bin/sh
# How much longer damaged copies of real songs play than the songs (bench/MutationLengths.cpp): 50 copies,
# one flipped bit or overwritten byte each, of every song of the test corpus and of Debian's
# planetblupi-music-midi (fetched with apt-get download into a temporary folder, never installed;
# openmsx-data ships no MIDI songs). Prints the reader's figures, then the rendered ones.
#   bench/mutation_lengths.sh [BUILD_DIR] [CORPUS] [SEED] [COPIES]
set -eu
build=${1:-build}
corpus=${2:-../shared/midi-corpus}
seed=${3:-1}
copies=${4:-50}
font=/usr/share/sounds/sf2/TimGM6mb.sf2
tool="$build/bin/quenbrook-mutation-lengths"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
(cd "$work" && apt-get download planetblupi-music-midi >/dev/null 2>&1 &&
    dpkg-deb -x planetblupi-music-midi_*.deb root) || echo "planetblupi-music-midi not available; corpus only" >&2
find "$corpus" "$work/root" -type f \( -iname '*.mid' -o -iname '*.midi' -o -iname '*.kar' -o -iname '*.rmi' \) \
    -print0 2>/dev/null | sort -z > "$work/files"
echo "== by the reader's end (an upper bound)"
xargs -0 "$tool" "$seed" "$copies" < "$work/files" | tail -n 1
echo "== rendered where the reader says over 10 minutes"
xargs -0 "$tool" --render "$font" "$seed" "$copies" < "$work/files"
