#!/usr/bin/env bash
# Converts the same songs four ways with the same SoundFont and prints the ratios:
#   (a) quenbrook-convert -j1        (b) quenbrook-convert, default jobs
#   (c) fluidsynth -ni -F x.wav, then lame -V5, one file after another
#   (d) render only, through our engine, no encoder
# Usage: bench/compare_pipelines.sh [build-dir]   (after scripts/build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
font="$(readlink -f "$build/bin/midi.sf2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 "$root/bench/make_long_song.py" "$work/long.mid"
mkdir -p "$work/batch"
for i in 1 2 3 4 5 6; do cp "$root/examples/demo.mid" "$work/batch/demo$i.mid"; done
cp "$root"/tests/data/three/*.mid "$root/tests/data/dense.mid" "$work/batch/"
batch=("$work"/batch/*.mid)

seconds() { # command... -> wall seconds; the peak RSS in KiB goes to $work/rss
    local start end
    start=$(date +%s.%N)
    /usr/bin/time -f "%M" -o "$work/rss" "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}
peer() { # fluidsynth render then lame, file after file, into $work/peer
    mkdir -p "$work/peer"
    for song in "$@"; do
        fluidsynth -ni -q -r 44100 -F "$work/peer/x.wav" "$font" "$song" >/dev/null 2>&1
        lame --quiet -V5 "$work/peer/x.wav" "$work/peer/$(basename "$song" .mid).mp3"
    done
}
fresh() { rm -rf "$work/out" && mkdir -p "$work/out"; }
median_of() { # runs command... $runs times (fresh output folder each time); prints the median wall seconds
    local times=()
    for _ in $(seq "$runs"); do fresh; times+=("$(seconds "$@")"); done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}
runs="${QUENBROOK_BENCH_RUNS:-5}"

echo "SoundFont: $font ($(($(stat -c %s "$font") / 1048576)) MiB); $(nproc) cores"
echo
echo "One long song, median of $runs runs ($(python3 -c "import sys; sys.path.insert(0,'$root/examples'); import smf; print(round(smf.summary(open('$work/long.mid','rb').read())['seconds']))") s of music):"
# Single runs of these vary by several percent on a virtual machine: the medians of $runs runs count.
a=$(median_of "$build/bin/quenbrook-convert" -j1 -o "$work/out" "$work/long.mid"); rss_a=$(cat "$work/rss")
d=$(median_of "$build/bin/quenbrook-render-only" "$font" "$work/long.mid")
lame_only=$(fluidsynth -ni -q -r 44100 -F "$work/long.wav" "$font" "$work/long.mid" >/dev/null 2>&1; seconds lame --quiet -V5 "$work/long.wav" "$work/long-lame.mp3")
c1=$(seconds bash -c "$(declare -f peer); work='$work'; font='$font'; peer '$work/long.mid'")
printf '  (a) quenbrook-convert -j1   %6.2f s   peak RSS %d MiB\n' "$a" $((rss_a / 1024))
printf '  (d) render only             %6.2f s\n' "$d"
printf '      lame -V5 alone          %6.2f s\n' "$lame_only"
printf '  (c) fluidsynth, then lame   %6.2f s\n' "$c1"
slower=$(echo "if ($d > $lame_only) $d else $lame_only" | bc -l)
printf '  (a)/(d) = %.2f   (a)/max(render only, encode only) = %.2f   (a)/(c) = %.2f\n' \
    "$(echo "$a / $d" | bc -l)" "$(echo "$a / $slower" | bc -l)" "$(echo "$a / $c1" | bc -l)"

echo
echo "Memory, short vs long song (-j1):"
fresh; seconds "$build/bin/quenbrook-convert" -j1 -o "$work/out" "$root/tests/data/short.mid" >/dev/null; rss_short=$(cat "$work/rss")
printf '  short song peak RSS %d MiB, long song %d MiB, SoundFont + 64 MiB = %d MiB\n' \
    $((rss_short / 1024)) $((rss_a / 1024)) $(($(stat -c %s "$font") / 1048576 + 64))

echo
echo "A batch of ${#batch[@]} songs:"
fresh; b=$(seconds "$build/bin/quenbrook-convert" -o "$work/out" "${batch[@]}")
fresh; a_batch=$(seconds "$build/bin/quenbrook-convert" -j1 -o "$work/out" "${batch[@]}")
c=$(seconds bash -c "$(declare -f peer); work='$work'; font='$font'; peer ${batch[*]}")
printf '  (b) quenbrook-convert       %6.2f s\n' "$b"
printf '  (a) quenbrook-convert -j1   %6.2f s\n' "$a_batch"
printf '  (c) fluidsynth, then lame   %6.2f s\n' "$c"
printf '  (c)/(b) = %.2f  (target: at least 2)\n' "$(echo "$c / $b" | bc -l)"
