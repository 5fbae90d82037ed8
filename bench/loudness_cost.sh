#!/usr/bin/env bash
# What loudness normalisation costs and what it does, as ratios in one run on the same songs, interleaved
# over QUENBROOK_BENCH_ROUNDS rounds (default 3):
#   batch of every song at the default job count, --loudness -16 (the default) against --loudness off
#   the longest song at -j1, the same two ways
#   peak RSS of the converter at -j1 on the longest song, both ways (the spool's share of memory)
#   the peer: "fluidsynth | lame", two songs at a time, on the same songs and SoundFont
#   integrated loudness and true peak of every decoded MP3, both ways: min, median, max
# Usage: bench/loudness_cost.sh [build-dir] [song.mid...]   (default: the eight bench/compose_bench_songs.py songs)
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
longest=$(for s in "${songs[@]}"; do printf '%s\t%s\n' "$(stat -c %s "$s")" "$s"; done | sort -n | tail -1 | cut -f2)

measure() { # command... -> "wall cpu peak-KiB"
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null 2>&1
    awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time"
}
convert() { # name out-folder options...
    local name=$1 out=$2
    shift 2
    rm -rf "$out" && mkdir -p "$out"
    echo "$name $(measure "$build/bin/quenbrook-convert" -q -o "$out" --soundfont "$font" "$@")" >>"$work/results"
}
median() { # name column (1 wall, 2 cpu, 3 rss)
    awk -v n="$1" -v c="$2" '$1 == n { print $(c + 1) }' "$work/results" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { echo "scale=3; $1 / $2" | bc -l; }
spread() { # file column -> "min median max"
    awk -v c="$2" '{ print $c }' "$1" | sort -n |
        awk '{ v[NR] = $1 } END { printf "%.1f / %.1f / %.1f", v[1], (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[NR] }'
}

echo "SoundFont: $font; $(nproc) cores; ${#songs[@]} songs; longest: $(basename "$longest")"
echo "Load before: $(uptime)"
: >"$work/results"
for round in $(seq "$rounds"); do
    # Alternate the order, so that neither way always runs on a warmer machine.
    if [ $((round % 2)) -eq 1 ]; then order=(on off); else order=(off on); fi
    for way in "${order[@]}"; do
        loudness=-16
        [ "$way" = off ] && loudness=off
        convert "batch_$way" "$work/$way" --loudness "$loudness" "${songs[@]}"
        convert "one_$way" "$work/one" -j1 --loudness "$loudness" "$longest"
    done
    rm -rf "$work/peer" && mkdir -p "$work/peer"
    echo "peer $(measure "$root/bench/peer_pipelines.sh" fs_lame 2 "$font" /dev/null "$work/peer" "${songs[@]}")" >>"$work/results"
done
for way in on off; do
    loudness=-16
    [ "$way" = off ] && loudness=off
    convert "rss_$way" "$work/one" -j1 --loudness "$loudness" "$longest"
done

echo
echo "Medians of $rounds interleaved rounds (wall s / CPU s):"
for name in batch_on batch_off one_on one_off peer; do
    printf '  %-10s %8.2f s %8.2f CPU s\n' "$name" "$(median "$name" 1)" "$(median "$name" 2)"
done
echo "  batch, default -j: on/off = $(ratio "$(median batch_on 1)" "$(median batch_off 1)")  (target <= 1.05)"
echo "  one song, -j1:     on/off = $(ratio "$(median one_on 1)" "$(median one_off 1)")  (target <= 1.10)"
echo "  batch, default -j: on/peer = $(ratio "$(median batch_on 1)" "$(median peer 1)")  (fluidsynth | lame, two at a time; target <= 0.90)"
on_rss=$(median rss_on 3)
off_rss=$(median rss_off 3)
echo "  peak RSS, -j1, longest song: on $((on_rss / 1024)) MiB, off $((off_rss / 1024)) MiB, +$(((on_rss - off_rss) / 1024)) MiB  (target <= +16 MiB)"

echo
"$build/bin/quenbrook-measure-mp3" "$work"/off/*.mp3 >"$work/off.txt"
"$build/bin/quenbrook-measure-mp3" "$work"/on/*.mp3 >"$work/on.txt"
echo "Decoded MP3s, min / median / max:"
echo "  --loudness off  $(spread "$work/off.txt" 1) LUFS, true peak $(spread "$work/off.txt" 2) dBTP"
echo "  --loudness -16  $(spread "$work/on.txt" 1) LUFS, true peak $(spread "$work/on.txt" 2) dBTP"
echo "Per song (LUFS dBTP dBFS), off then on:"
paste "$work/off.txt" "$work/on.txt" | awk '{ n = split($4, p, "/"); printf "  %-28s %7.2f %6.2f   %7.2f %6.2f\n", p[n], $1, $2, $5, $6 }'
echo "Load after: $(uptime)"
