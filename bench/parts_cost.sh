#!/usr/bin/env bash
# What the parts of a song cost, as ratios in one run on the same song, interleaved over QUENBROOK_BENCH_ROUNDS
# rounds (default 3):
#   --stems against the plain conversion at the default job count: wall, CPU (lame's included), peak RSS
#   --quality draft against the default, written as WAV (no lame) with --loudness off: the rendering's CPU
# Usage: bench/parts_cost.sh [build-dir] [song.mid]   (default: the bench songs' one with the most parts)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
shift || true
font="$(readlink -f "$build/bin/midi.sf2")"
rounds="${QUENBROOK_BENCH_ROUNDS:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ $# -gt 0 ]; then
    song=$1
else
    python3 "$root/bench/compose_bench_songs.py" "$work/songs" >/dev/null
    song="$work/songs/latin_jazz.mid"
fi

measure() { # command... -> "wall cpu peak-KiB"
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null 2>&1
    awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time"
}
convert() { # name options...
    local name=$1
    shift
    rm -rf "$work/out" && mkdir -p "$work/out"
    echo "$name $(measure "$build/bin/quenbrook-convert" -q -o "$work/out" --soundfont "$font" "$@" "$song")" \
        >>"$work/results"
}
median() { # name column (1 wall, 2 cpu, 3 rss)
    awk -v n="$1" -v c="$2" '$1 == n { print $(c + 1) }' "$work/results" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { echo "scale=3; $1 / $2" | bc -l; }

echo "SoundFont: $font; $(nproc) cores; song: $(basename "$song")"
echo "Load before: $(uptime)"
: >"$work/results"
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then order=(plain stems standard draft); else order=(draft standard stems plain); fi
    for way in "${order[@]}"; do
        case $way in
        plain) convert plain ;;
        stems) convert stems --stems ;;
        standard) convert standard --format wav --loudness off ;;
        draft) convert draft --format wav --loudness off --quality draft ;;
        esac
    done
done
convert stems_count --stems
echo "  stems written: $(($(find "$work/out" -type f | wc -l) - 1)) beside the mix"

echo
echo "Medians of $rounds interleaved rounds (wall s / CPU s / peak RSS MiB):"
for name in plain stems standard draft; do
    printf '  %-9s %8.2f s %8.2f CPU s %6d MiB\n' "$name" "$(median "$name" 1)" "$(median "$name" 2)" \
        "$(($(median "$name" 3) / 1024))"
done
echo "  stems/plain: wall $(ratio "$(median stems 1)" "$(median plain 1)") (target <= 3), CPU $(ratio "$(median stems 2)" "$(median plain 2)")"
echo "  stems peak RSS: +$((($(median stems 3) - $(median plain 3)) / 1024)) MiB over plain (target <= +64 MiB; the converter only, each lame ~6 MiB more)"
echo "  draft/standard rendering CPU (WAV, loudness off): $(ratio "$(median draft 2)" "$(median standard 2)") (target <= 0.7)"
echo
echo "Load after: $(uptime)"
