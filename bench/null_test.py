#!/usr/bin/env python3
"""Compares two renders of the same songs sample by sample: the null test.

Usage: null_test.py FOLDER_A FOLDER_B   (16-bit stereo WAV files of the same names in both)
Prints, per file, whether the samples are identical and else the peak and RMS of the difference in dBFS.
"""

import array
import math
import os
import sys
import wave


def samples(path):
    with wave.open(path, "rb") as w:
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    return data


def main():
    a_dir, b_dir = sys.argv[1], sys.argv[2]
    worst = -math.inf
    for name in sorted(os.listdir(a_dir)):
        a, b = samples(os.path.join(a_dir, name)), samples(os.path.join(b_dir, name))
        if a == b:
            print("%-24s identical (%d samples)" % (name, len(a)))
            continue
        n = min(len(a), len(b))
        peak, energy = 0, 0
        for x, y in zip(a, b):
            d = x - y
            peak = max(peak, abs(d))
            energy += d * d
        peak_db = 20 * math.log10(peak / 32768) if peak else -math.inf
        rms_db = 10 * math.log10(energy / n / 32768**2) if energy else -math.inf
        worst = max(worst, peak_db)
        print("%-24s differ: lengths %d/%d, peak %.1f dBFS, RMS %.1f dBFS" % (name, len(a), len(b), peak_db, rms_db))
    print("worst peak difference: %s" % ("none" if worst == -math.inf else "%.1f dBFS" % worst))


if __name__ == "__main__":
    main()
