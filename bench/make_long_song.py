#!/usr/bin/env python3
"""Writes the example song played ten times in a row (about five minutes) for the benchmarks."""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "examples"))

import compose_demo  # noqa: E402
import smf  # noqa: E402

REPEATS = 10


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "long.mid"
    song_ticks = len(compose_demo.PROGRESSION) * compose_demo.BAR
    makers = [compose_demo.conductor, compose_demo.piano, compose_demo.bass, compose_demo.pad,
              compose_demo.lead, compose_demo.drums]
    tracks = []
    for make in makers:
        once = make()
        long_track = smf.Track()
        for repeat in range(REPEATS):
            for tick, rank, _serial, data in once._events:
                long_track._add(tick + repeat * song_ticks, rank, data)
        tracks.append(long_track)
    smf.write(out, smf.build(tracks, fmt=1, end_tick=REPEATS * song_ticks))


if __name__ == "__main__":
    main()
