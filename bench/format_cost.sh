#!/usr/bin/env bash
# What each output format costs against MP3, as ratios in one run on the same songs, interleaved over
# QUENBROOK_BENCH_ROUNDS rounds (default 3): a batch of every song at the default job count, once per format,
# the order of the formats rotated each round so that none always runs on a warmer machine.
# Usage: bench/format_cost.sh [build-dir] [song.mid...]   (default: the eight bench/compose_bench_songs.py songs)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
shift || true
font="$(readlink -f "$build/bin/midi.sf2")"
rounds="${QUENBROOK_BENCH_ROUNDS:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ $# -gt 0 ]; then
    songs=("$@")
else
    python3 "$root/bench/compose_bench_songs.py" "$work/songs" >/dev/null
    songs=("$work"/songs/*.mid)
fi

measure() { # command... -> "wall cpu peak-KiB"
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null 2>&1
    awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time"
}
median() { # name column (1 wall, 2 cpu)
    awk -v n="$1" -v c="$2" '$1 == n { print $(c + 1) }' "$work/results" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { echo "scale=3; $1 / $2" | bc -l; }

formats=(mp3 ogg opus flac wav)
echo "SoundFont: $font; $(nproc) cores; ${#songs[@]} songs"
echo "Load before: $(uptime)"
: >"$work/results"
for round in $(seq "$rounds"); do
    shift_by=$(((round - 1) % ${#formats[@]}))
    order=("${formats[@]:shift_by}" "${formats[@]:0:shift_by}")
    for format in "${order[@]}"; do
        rm -rf "$work/out" && mkdir -p "$work/out"
        echo "$format $(measure "$build/bin/quenbrook-convert" -q -o "$work/out" --soundfont "$font" \
            --format "$format" "${songs[@]}")" >>"$work/results"
    done
done

echo
echo "Medians of $rounds interleaved rounds, a batch at the default job count (wall s / CPU s, ratio of wall to MP3):"
for format in "${formats[@]}"; do
    printf '  %-5s %8.2f s %8.2f CPU s   %s x MP3\n' "$format" "$(median "$format" 1)" "$(median "$format" 2)" \
        "$(ratio "$(median "$format" 1)" "$(median mp3 1)")"
done
echo "  targets: flac and wav <= 0.8 x MP3; ogg and opus <= 1.1 x MP3"
echo
echo "Load after: $(uptime)"
