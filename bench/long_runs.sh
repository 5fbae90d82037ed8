#!/usr/bin/env bash
# The long-run targets, as ratios measured in one run (bench/make_song_tree.py writes COUNT small songs in
# a tree of folders; the SoundFont is the build's midi.sf2, QUENBROOK_BENCH_FONT overrides it):
#   flat   one process at the default -j over the whole tree, its report read as it is written: the last
#          tenth of the files (1,000 of 10,000) against the first tenth, in time between report lines and
#          in CPU seconds a file (target <= 1.1); its peak memory against a 100-file run (target <= 1.1)
#   shards 4 processes side by side (--shard k/4, -j1 each) against that one -j2 process: the same MP3s
#          byte for byte, and the total time (target <= 1.1)
#   resume a run killed with SIGKILL once half the report is written, then resumed with --skip-existing:
#          what it converted, and whether every song's finished MP3 equals the uninterrupted run's
# Usage: bench/long_runs.sh [build-dir] [COUNT]   (COUNT defaults to 10000)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
count="${2:-10000}"
convert="$build/bin/quenbrook-convert"
font="${QUENBROOK_BENCH_FONT:-$(readlink -f "$build/bin/midi.sf2")}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 "$root/bench/make_song_tree.py" songs "$count"
python3 "$root/bench/make_song_tree.py" small 100
mkdir one small-out shards resumed
# Each report line with the time it arrived, so the pace of the run can be read from it.
stamp() { python3 -c 'import sys, time
for line in sys.stdin: sys.stdout.write(f"{time.monotonic():.6f}\t{line}"); sys.stdout.flush()' >"$1"; }

echo "flat: one process, default -j, $count files" >&2
/usr/bin/time -f '%e %M' -o one.time "$convert" --soundfont "$font" -q --report - -o one songs | stamp one.stamped
/usr/bin/time -f '%e %M' -o small.time "$convert" --soundfont "$font" -q --report small.jsonl -o small-out small

echo "shards: 4 processes side by side, -j1 each" >&2
start=$(date +%s.%N)
for k in 1 2 3 4; do
    "$convert" --soundfont "$font" -q -j1 --shard "$k/4" --report "shard-$k.jsonl" -o shards songs &
done
wait
end=$(date +%s.%N)
echo "$start $end" >shards.time
if diff -r -q one shards >shards.diff; then echo same >shards.same; else echo differ >shards.same; fi

echo "resume: killed at half-way, then resumed" >&2
"$convert" --soundfont "$font" -q --report killed.jsonl -o resumed songs &
pid=$!
while kill -0 "$pid" 2>/dev/null && [ "$(cat killed.jsonl 2>/dev/null | wc -l)" -lt $((count / 2)) ]; do
    sleep 0.05
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
sleep 2 # the killed run's encoders finish what they were given
"$convert" --soundfont "$font" -q --skip-existing --report resume.jsonl -o resumed songs
"$convert" --soundfont "$font" -q --skip-existing --report again.jsonl -o resumed songs

python3 "$root/bench/long_runs_figures.py" "$work" "$count"
