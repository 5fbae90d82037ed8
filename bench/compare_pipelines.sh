#!/usr/bin/env bash
# Converts the same songs with Quenbrook and with the pipelines a user would otherwise run on this machine,
# all with the same SoundFont, interleaved over several rounds, and prints medians and ratios:
#   batch (eight generated multi-instrument songs, bench/compose_bench_songs.py, 24 min of music):
#     (b)  quenbrook-convert, default jobs
#     (p2) fluidsynth -F - | lame, two files at a time
#     (t2) timidity (same SoundFont through its config) | lame, two files at a time
#     (c)  fluidsynth -F x.wav, then lame, one file after another
#     (d)  render only, through our engine, no encoder
#   the machine's floor: (CPU s of (d) + CPU s of lame -V5 alone on the same audio) / cores
#   one song (the longest): -j1 against render only and the peers, and against render only with an
#     unrelated lame encoding the same song's audio beside it (what sharing the two cores costs, no pipe)
#   peak RSS of the converter at -j1, -j2, -j4
# Usage: bench/compare_pipelines.sh [build-dir]   (after scripts/build; QUENBROOK_BENCH_ROUNDS, default 3)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
font="$(readlink -f "$build/bin/midi.sf2")"
rounds="${QUENBROOK_BENCH_ROUNDS:-3}"
cores="$(nproc)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 "$root/bench/compose_bench_songs.py" "$work/songs" >/dev/null
songs=("$work"/songs/*.mid)
longest="$work/songs/long_mix.mid"
printf 'soundfont %s\n' "$font" >"$work/timidity.cfg"

# command... -> "wall user+sys peak-KiB" of the whole process tree
measure() {
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null 2>&1
    awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time"
}
fresh() { rm -rf "$work/out" && mkdir -p "$work/out"; }


run() { # name command... : one measurement appended to $work/results; peer_cmd KIND PARALLEL SONG... runs a peer
    local name=$1
    shift
    if [ "$1" = peer_cmd ]; then
        set -- "$root/bench/peer_pipelines.sh" "$2" "$3" "$font" "$work/timidity.cfg" "$work/out" "${@:4}"
    fi
    fresh
    echo "$name $(measure "$@")" >>"$work/results"
}
batch_round() {
    local order=(b p2 t2 c d)
    local shift=$(($1 % ${#order[@]}))
    for name in "${order[@]:shift}" "${order[@]:0:shift}"; do
        case $name in
        b) run b "$build/bin/quenbrook-convert" -q -o "$work/out" --soundfont "$font" "${songs[@]}" ;;
        p2) run p2 peer_cmd fs_lame 2 "${songs[@]}" ;;
        t2) run t2 peer_cmd tim_lame 2 "${songs[@]}" ;;
        c) run c peer_cmd fs_then_lame 1 "${songs[@]}" ;;
        d) run d "$build/bin/quenbrook-render-only" "$font" "${songs[@]}" ;;
        esac
    done
}
song_round() {
    run 1a "$build/bin/quenbrook-convert" -q -j1 -o "$work/out" --soundfont "$font" "$longest"
    run 1d "$build/bin/quenbrook-render-only" "$font" "$longest"
    run 1e bash -c '"$1" "$2" "$3" & lame --quiet -V5 "$4" "$5"; wait' _ "$build/bin/quenbrook-render-only" \
        "$font" "$longest" "$work/wav/$(basename "$longest").wav" "$work/out/beside.mp3"
    run 1p peer_cmd fs_lame 1 "$longest"
    run 1t peer_cmd tim_lame 1 "$longest"
    run 1c peer_cmd fs_then_lame 1 "$longest"
}
median() { # name column (1 wall, 2 cpu, 3 rss)
    awk -v n="$1" -v c="$2" '$1 == n { print $(c + 1) }' "$work/results" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { echo "scale=3; $1 / $2" | bc -l; }

music=$(python3 -c "
import sys; sys.path.insert(0, '$root/examples'); import smf
print(round(sum(smf.summary(open(p, 'rb').read())['seconds'] for p in sys.argv[1:]) / 60, 1))" "${songs[@]}")
echo "SoundFont: $font ($(($(stat -c %s "$font") / 1048576)) MiB); $cores cores; ${#songs[@]} songs, $music min of music"
echo "Load before: $(uptime)"

# The audio our engine renders, for lame alone (outside the timed rounds).
mkdir -p "$work/wav"
"$build/bin/quenbrook-render-only" --wav "$work/wav" "$font" "${songs[@]}"
: >"$work/results"
lame_cpu=0
for wav in "$work"/wav/*.wav; do
    lame_cpu=$(echo "$lame_cpu + $(measure lame --quiet -V5 "$wav" "$work/lame.mp3" | cut -d' ' -f2)" | bc -l)
done

for round in $(seq "$rounds"); do
    batch_round "$round"
    song_round
done

floor=$(echo "scale=3; ($(median d 2) + $lame_cpu) / $cores" | bc -l)
echo
echo "Batch, medians of $rounds interleaved rounds (wall s / CPU s):"
for name in b p2 t2 c d; do
    case $name in
    b) label="(b)  quenbrook-convert, default -j" ;;
    p2) label="(p2) fluidsynth | lame, 2 at a time" ;;
    t2) label="(t2) timidity | lame, 2 at a time" ;;
    c) label="(c)  fluidsynth -F, then lame" ;;
    d) label="(d)  render only, one thread" ;;
    esac
    printf '  %-38s %7.2f s  %7.2f CPU s\n' "$label" "$(median $name 1)" "$(median $name 2)"
done
printf '  %-38s %7.2f CPU s\n' "lame -V5 alone on our audio" "$lame_cpu"
printf '  %-38s %7.2f s\n' "floor: (d CPU + lame CPU) / $cores" "$floor"
b=$(median b 1)
echo "  (b)/(c) = $(ratio "$b" "$(median c 1)")  (target <= 0.45)"
echo "  (b)/(t2) = $(ratio "$b" "$(median t2 1)")  (target <= 0.9)"
echo "  (b)/(p2) = $(ratio "$b" "$(median p2 1)")"
echo "  (b)/floor = $(ratio "$b" "$floor")  (target <= 1.05)"

echo
echo "One song ($(basename "$longest")), medians of $rounds rounds (wall s / CPU s):"
printf '  %-38s %7.2f s  %7.2f CPU s\n' "(a)  quenbrook-convert -j1" "$(median 1a 1)" "$(median 1a 2)" \
    "(d)  render only" "$(median 1d 1)" "$(median 1d 2)" \
    "(e)  render only, lame beside it" "$(median 1e 1)" "$(median 1e 2)" \
    "fluidsynth | lame" "$(median 1p 1)" "$(median 1p 2)" \
    "timidity | lame" "$(median 1t 1)" "$(median 1t 2)" \
    "fluidsynth -F, then lame" "$(median 1c 1)" "$(median 1c 2)"
echo "  (a)/(d) = $(ratio "$(median 1a 1)" "$(median 1d 1)")  (target <= 1.05)"
echo "  (a)/(e) = $(ratio "$(median 1a 1)" "$(median 1e 1)")  (what the pipe and the loop cost)"

echo
short=("$work"/songs/{pop_ballad,funk_groove,rock_anthem,latin_jazz}.mid)
echo "Peak RSS of the converter (lame excluded), the four shortest songs:"
for jobs in 1 2 4; do
    fresh
    rss=$(measure "$build/bin/quenbrook-convert" -q -j"$jobs" -o "$work/out" --soundfont "$font" "${short[@]}" |
        cut -d' ' -f3)
    printf '  -j%d  %4d MiB (%d MiB a job)\n' "$jobs" $((rss / 1024)) $((rss / 1024 / jobs))
done
echo "Load after: $(uptime)"
