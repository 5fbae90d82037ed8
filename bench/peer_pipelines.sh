#!/usr/bin/env bash
# The peer pipelines of bench/compare_pipelines.sh, as one program that /usr/bin/time can measure whole.
# Usage: peer_pipelines.sh KIND PARALLEL SOUNDFONT TIMIDITY_CFG OUT_DIR SONG...
#   KIND: fs_lame (fluidsynth -F - | lame), tim_lame (timidity | lame), fs_then_lame (fluidsynth -F x.wav, then
#   lame); PARALLEL: how many songs at a time.
set -euo pipefail
fs_lame() {
    fluidsynth -ni -q -r 44100 -T raw -O s16 -F - "$font" "$1" 2>/dev/null |
        lame --quiet -r -s 44.1 --bitwidth 16 --signed --little-endian -V5 - "$out/$(basename "$1" .mid).mp3"
}
tim_lame() {
    timidity -c "$cfg" -s 44100 -Ow -o - "$1" 2>/dev/null | lame --quiet -V5 - "$out/$(basename "$1" .mid).mp3"
}
fs_then_lame() {
    fluidsynth -ni -q -r 44100 -F "$out/$(basename "$1").wav" "$font" "$1" >/dev/null 2>&1
    lame --quiet -V5 "$out/$(basename "$1").wav" "$out/$(basename "$1" .mid).mp3"
}
export -f fs_lame tim_lame fs_then_lame
kind=$1 parallel=$2 font=$3 cfg=$4 out=$5
export font cfg out
shift 5
if [ "$parallel" -gt 1 ]; then
    printf '%s\0' "$@" | xargs -0 -n1 -P"$parallel" bash -c "$kind \"\$0\""
else
    for song in "$@"; do "$kind" "$song"; done
fi
