#!/usr/bin/env python3
"""Writes COUNT small songs into a tree of folders for the long-run benchmarks: a hundred songs to a
folder, the folders two levels deep (t00/f000/song00000.mid). Each song is eight notes of one General
MIDI instrument over two seconds, all of the same length so that every file costs about the same;
deterministic, the same bytes on every run. Usage: make_song_tree.py FOLDER COUNT
"""

import os
import random
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "examples"))

import smf  # noqa: E402

Q = smf.PPQ


def song(number):
    rng = random.Random(number)
    track = smf.Track()
    track.tempo(0, 120)
    track.program(0, 0, rng.randrange(0, 80))
    for beat in range(8):
        track.note(beat * Q // 2, Q // 2, 0, rng.randrange(48, 84), rng.randrange(70, 110))
    return smf.build([track], fmt=0, end_tick=4 * Q)


def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    for number in range(count):
        path = os.path.join(folder, f"t{number // 10000:02d}", f"f{number // 100 % 100:03d}",
                            f"song{number:05d}.mid")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        smf.write(path, song(number))


main()
