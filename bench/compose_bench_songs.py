#!/usr/bin/env python3
"""Writes the benchmark's songs: eight multi-instrument General MIDI songs of 1 to 6 minutes.

Each song has its own tempo, key, progression and band (drums, bass, comping chords, a pad, a lead, and in
the denser ones an arpeggio and a counter-line), with expression, pan, reverb and pedal controllers as real
sequenced songs have them, so that FluidSynth renders a realistic number of voices. Deterministic: the same
bytes on every run. Usage: compose_bench_songs.py FOLDER
"""

import os
import random
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "examples"))

import smf  # noqa: E402

Q = smf.PPQ
BAR = 4 * Q
DRUMS = smf.DRUM_CHANNEL

# (name, seconds, bpm, key root, programs: bass, chords, pad, lead, arpeggio or None, counter-line or None)
SONGS = [
    ("pop_ballad", 70, 72, 60, (33, 0, 48, 73, None, None)),
    ("funk_groove", 95, 108, 62, (36, 4, 61, 65, 17, None)),
    ("rock_anthem", 125, 132, 64, (34, 29, 49, 30, None, 27)),
    ("latin_jazz", 150, 124, 65, (32, 0, 52, 56, 11, 66)),
    ("synth_drive", 185, 120, 57, (38, 81, 89, 80, 84, 87)),
    ("orchestral_march", 220, 96, 58, (43, 48, 50, 60, 46, 71)),
    ("country_shuffle", 270, 116, 67, (33, 25, 19, 22, 105, 40)),
    ("long_mix", 340, 126, 55, (39, 5, 91, 62, 8, 64)),
]

# Degrees of a major key as semitone offsets, and a few progressions over them (chord roots as degrees).
MAJOR = [0, 2, 4, 5, 7, 9, 11]
PROGRESSIONS = [[0, 5, 3, 4], [0, 3, 4, 3], [5, 3, 0, 4], [0, 4, 5, 3], [1, 4, 0, 0], [0, 2, 3, 4]]


def chord(root, degree):
    """Three pitches of the diatonic triad on `degree`, near middle C."""
    pitches = []
    for step in (0, 2, 4):
        d = degree + step
        pitches.append(root + MAJOR[d % 7] + 12 * (d // 7))
    return pitches


def compose(name, seconds, bpm, root, programs, seed):
    rnd = random.Random(seed)
    bass_p, chord_p, pad_p, lead_p, arp_p, counter_p = programs
    bars = max(4, int(round(seconds * bpm / 60 / 4)))
    conductor = smf.Track(name)
    conductor.time_signature(0, 4, 4)
    conductor.tempo(0, bpm)
    # A tempo drift in the bridge, as live-recorded songs have.
    conductor.tempo(bars // 2 * BAR, bpm * 1.04)
    conductor.tempo((bars // 2 + 8) * BAR, bpm)

    tracks = [conductor]
    channels = {"bass": 0, "chords": 1, "pad": 2, "lead": 3, "arp": 4, "counter": 5}
    t = {}
    for part, program in zip(channels, programs):
        if program is None:
            continue
        ch = channels[part]
        tr = smf.Track(part)
        tr.program(0, ch, program)
        tr.control(0, ch, 7, rnd.randint(85, 110))
        tr.control(0, ch, 10, [64, 40, 88, 70, 30, 100][ch])
        tr.control(0, ch, 91, rnd.randint(30, 70))
        tr.control(0, ch, 93, rnd.randint(0, 40))
        t[part] = tr
        tracks.append(tr)
    drums = smf.Track("drums")
    drums.control(0, DRUMS, 7, 110)
    tracks.append(drums)

    progression = rnd.choice(PROGRESSIONS)
    lead_pitch = root + 12
    for bar in range(bars):
        start = bar * BAR
        section = (bar // 8) % 4  # verse, verse, chorus, bridge
        degree = progression[bar % len(progression)]
        triad = chord(root, degree)
        bass_root = triad[0] - 24
        loud = 12 if section == 2 else 0
        # Bass: root and fifth in a per-song rhythm.
        for at, length, offset in [(0, 1.5, 0), (1.5, 0.5, 0), (2, 1, 7), (3, 0.75, 12), (3.75, 0.25, 10)]:
            t["bass"].note(start + int(at * Q), int(length * Q) - 15, 0, bass_root + offset, 92 + loud)
        # Chords: eighth-note comping, with pedal and expression swells.
        ch = channels["chords"]
        t["chords"].control(start + 5, ch, 64, 127)
        t["chords"].control(start + BAR - 25, ch, 64, 0)
        t["chords"].control(start, ch, 11, 90 + loud)
        for i in range(8):
            if rnd.random() < 0.8:
                for p in triad:
                    t["chords"].note(start + i * Q // 2, Q // 2 - 20, ch, p, rnd.randint(55, 75) + loud)
        # Pad: the whole bar, an octave below.
        for p in triad:
            t["pad"].note(start, BAR - 10, channels["pad"], p - 12, 58 + loud // 2)
        # Lead: a random walk on the scale, silent in some bars.
        if section != 3 or bar % 2 == 0:
            at = 0
            while at < BAR:
                length = rnd.choice([Q // 2, Q // 2, Q, Q, 3 * Q // 2, 2 * Q])
                length = min(length, BAR - at)
                lead_pitch += rnd.choice([-4, -2, -1, 0, 1, 2, 3, 5])
                lead_pitch = min(max(lead_pitch, root + 5), root + 24)
                t["lead"].note(start + at, length - 20, channels["lead"], lead_pitch, rnd.randint(80, 105))
                if rnd.random() < 0.2:
                    t["lead"].control(start + at, channels["lead"], 1, rnd.randint(0, 60))
                at += length
        # Arpeggio: sixteenths over the triad.
        if "arp" in t:
            for i in range(16):
                p = triad[i % 3] + 12 * (1 + (i // 3) % 2)
                t["arp"].note(start + i * Q // 4, Q // 4 - 10, channels["arp"], p, rnd.randint(50, 70) + loud)
        # Counter-line: half notes a sixth below the lead.
        if "counter" in t and section >= 2:
            for half in range(2):
                t["counter"].note(start + half * 2 * Q, 2 * Q - 30, channels["counter"], lead_pitch - 9, 70 + loud)
        # Drums: kick, snare, hats, a fill and a crash every eight bars.
        hat = 42 if section != 2 else 46
        for i in range(8):
            drums.note(start + i * Q // 2, Q // 4, DRUMS, hat, 70 + (15 if i % 2 == 0 else 0))
        for at in (0, 2.5) if section != 3 else (0, 1.5, 2.5):
            drums.note(start + int(at * Q), Q // 4, DRUMS, 36, 105)
        for at in (1, 3):
            drums.note(start + at * Q, Q // 4, DRUMS, 38, 95 + loud)
        if bar % 8 == 7:
            for i in range(4):
                drums.note(start + 3 * Q + i * Q // 4, Q // 4, DRUMS, [50, 48, 45, 41][i], 100)
        if bar % 8 == 0:
            drums.note(start, Q, DRUMS, 49, 110)
    end = bars * BAR + Q
    return smf.build(tracks, fmt=1, end_tick=end)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    for index, (name, seconds, bpm, root, programs) in enumerate(SONGS):
        data = compose(name, seconds, bpm, root, programs, seed=index + 1)
        facts = smf.summary(data)
        assert not facts["open_notes"], (name, facts["open_notes"])
        assert 60 <= facts["seconds"] <= 600, (name, facts["seconds"])
        smf.write(os.path.join(folder, name + ".mid"), data)
        print("%s.mid: %.0f s, %d notes, %d channels" % (name, facts["seconds"], facts["notes"], len(facts["channels"])))


if __name__ == "__main__":
    main()
