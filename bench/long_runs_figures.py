#!/usr/bin/env python3
"""Prints the figures of bench/long_runs.sh from the files it left in its work folder.
Usage: long_runs_figures.py WORK COUNT"""

import json
import os
import sys

work, count = sys.argv[1], int(sys.argv[2])
os.chdir(work)


def lines(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f]


def time_file(path):
    wall, kib = open(path).read().split()[-2:]
    return float(wall), int(kib)


# flat
stamped = []
with open("one.stamped", encoding="utf-8") as f:
    for row in f:
        at, text = row.split("\t", 1)
        stamped.append((float(at), json.loads(text)))
tenth = max(1, count // 10)
first, last = stamped[:tenth + 1], stamped[-(tenth + 1):]
pace_first = (first[-1][0] - first[0][0]) / tenth
pace_last = (last[-1][0] - last[0][0]) / tenth
cpu_first = sum(line["cpu_seconds"] for _, line in stamped[:tenth]) / tenth
cpu_last = sum(line["cpu_seconds"] for _, line in stamped[-tenth:]) / tenth
one_wall, one_kib = time_file("one.time")
small_wall, small_kib = time_file("small.time")
statuses = {}
for _, line in stamped:
    statuses[line["status"]] = statuses.get(line["status"], 0) + 1
print(f"files {count}, one process at the default -j: {one_wall:.1f} s, {statuses}")
print(f"  time a file, first {tenth}: {pace_first * 1000:.1f} ms, last {tenth}: {pace_last * 1000:.1f} ms, "
      f"ratio {pace_last / pace_first:.3f}")
print(f"  CPU a file (render thread + lame), first: {cpu_first * 1000:.1f} ms, last: {cpu_last * 1000:.1f} ms, "
      f"ratio {cpu_last / cpu_first:.3f}")
tenths_pace = [(stamped[min((i + 1) * tenth, count - 1)][0] - stamped[i * tenth][0]) * 1000 / tenth
               for i in range(10)]
tenths_cpu = [sum(line["cpu_seconds"] for _, line in stamped[i * tenth:(i + 1) * tenth]) * 1000 / tenth
              for i in range(10)]
print("  time a file by tenths (ms): " + " ".join(f"{x:.0f}" for x in tenths_pace))
print("  CPU a file by tenths (ms):  " + " ".join(f"{x:.1f}" for x in tenths_cpu))
print(f"  peak RSS: {one_kib / 1024:.1f} MiB, 100 files: {small_kib / 1024:.1f} MiB, "
      f"ratio {one_kib / small_kib:.3f}")

# shards
start, end = (float(x) for x in open("shards.time").read().split())
shard_lines = [line for k in range(1, 5) for line in lines(f"shard-{k}.jsonl")]
sources = [line["source"] for line in shard_lines]
print(f"4 shards side by side: {end - start:.1f} s against {one_wall:.1f} s, ratio {(end - start) / one_wall:.3f}; "
      f"shard sizes {[len(lines(f'shard-{k}.jsonl')) for k in range(1, 5)]}, "
      f"{len(sources)} lines, {len(set(sources))} distinct sources; MP3 trees {open('shards.same').read().strip()}")

# resume
killed = lines("killed.jsonl")
resumed = lines("resume.jsonl")
again = lines("again.jsonl")
count_of = lambda rows, status: sum(1 for row in rows if row["status"] == status)
same = 0
for row in resumed:
    relative = os.path.relpath(row["source"], "songs")
    reference = os.path.join("one", os.path.splitext(relative)[0] + ".mp3")
    with open(row["destination"], "rb") as a, open(reference, "rb") as b:
        same += a.read() == b.read()
finished = {row["destination"] for row in resumed}
leftovers = []
for folder, _, files in os.walk("resumed"):
    leftovers += [os.path.join(folder, f) for f in files if os.path.join(folder, f) not in finished]
print(f"resume: killed after {len(killed)} report lines; the resume converted {count_of(resumed, 'converted')}, "
      f"skipped {count_of(resumed, 'skipped')}, failed {count_of(resumed, 'failed')}; "
      f"{same} of {len(resumed)} finished MP3s equal the uninterrupted run's; "
      f"{len(leftovers)} cut files left by the kill (never deleted); "
      f"a second resume converted {count_of(again, 'converted')}, skipped {count_of(again, 'skipped')}")
