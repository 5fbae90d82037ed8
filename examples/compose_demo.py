#!/usr/bin/env python3
"""Writes examples/demo.mid, the project's own demo song (about 30 seconds).

Eight bars of I-vi-IV-V in C major at 100 BPM, then the tempo lifts to 120 BPM
for vi-IV-I-V and a closing C chord. Piano (with sustain pedal), fingered bass,
a string pad, a flute lead and a drum kit on channel 10. Deterministic: running
it again gives the same bytes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import smf  # noqa: E402

Q = smf.PPQ  # one beat
BAR = 4 * Q

PIANO, BASS, PAD, LEAD = 0, 1, 2, 3
DRUMS = smf.DRUM_CHANNEL

# Close voicings chosen for smooth voice leading, plus the bass root.
CHORDS = {
    "C": ((60, 64, 67), 36),
    "Am": ((60, 64, 69), 33),
    "F": ((60, 65, 69), 29),
    "G": ((59, 62, 67), 31),
}
PROGRESSION = ["C", "Am", "F", "G", "C", "Am", "F", "G", "Am", "F", "C", "G", "C"]
FAST_FROM_BAR = 8  # the tempo change lands on the start of bar 9

# (start beat, length in beats, pitch) for each bar of the lead.
MELODY = [
    [(0, 1, 76), (1, 1, 79), (2, 1.5, 76), (3.5, 0.5, 74)],
    [(0, 1.5, 72), (1.5, 0.5, 74), (2, 2, 76)],
    [(0, 1, 77), (1, 1, 81), (2, 1, 79), (3, 1, 77)],
    [(0, 2, 74), (2, 1, 71), (3, 1, 74)],
    [(0, 1, 76), (1, 1, 79), (2, 1, 84), (3, 1, 83)],
    [(0, 2, 81), (2, 1, 79), (3, 1, 76)],
    [(0, 1, 77), (1, 1, 76), (2, 1, 74), (3, 1, 72)],
    [(0, 3, 74), (3, 1, 67)],
    [(0, 0.5, 81), (0.5, 0.5, 84), (1, 1, 83), (2, 1, 81), (3, 1, 76)],
    [(0, 1, 77), (1, 0.5, 79), (1.5, 0.5, 81), (2, 2, 84)],
    [(0, 1, 79), (1, 1, 76), (2, 1, 79), (3, 1, 84)],
    [(0, 1, 83), (1, 1, 86), (2, 2, 83)],
    [(0, 4, 84)],
]

KICK, SNARE, CLOSED_HAT, OPEN_HAT, CRASH = 36, 38, 42, 46, 49


def beats(b):
    return int(round(b * Q))


def conductor():
    t = smf.Track("Quenbrook demo")
    t.time_signature(0, 4, 4)
    t.tempo(0, 100)
    t.tempo(FAST_FROM_BAR * BAR, 120)
    return t


def piano():
    t = smf.Track("Piano")
    t.program(0, PIANO, 0)
    t.control(0, PIANO, 7, 100)
    last = len(PROGRESSION) - 1
    for bar, name in enumerate(PROGRESSION):
        start = bar * BAR
        voicing, _ = CHORDS[name]
        # Lift the pedal just before each bar line so chords do not smear into each other.
        t.control(start + 10, PIANO, 64, 127)
        t.control(start + BAR - 30, PIANO, 64, 0)
        if bar == last:
            for p in voicing + (voicing[0] + 12,):
                t.note(start, BAR - 40, PIANO, p, 80)
            continue
        for p in voicing:
            t.note(start, beats(1), PIANO, p, 72)
        # Broken chord in eighths over the upper octave.
        pattern = [voicing[0] + 12, voicing[1] + 12, voicing[2] + 12, voicing[1] + 12]
        for i in range(2, 8):
            t.note(start + i * Q // 2, Q // 2 - 10, PIANO, pattern[i % 4], 58)
    return t


def bass():
    t = smf.Track("Bass")
    t.program(0, BASS, 33)
    t.control(0, BASS, 7, 105)
    last = len(PROGRESSION) - 1
    for bar, name in enumerate(PROGRESSION):
        start = bar * BAR
        _, root = CHORDS[name]
        if bar == last:
            t.note(start, BAR - 40, BASS, root, 96)
            continue
        for at, length, pitch in [(0, 1.5, root), (1.5, 0.5, root), (2, 1, root + 7), (3, 1, root + 12)]:
            t.note(start + beats(at), beats(length) - 20, BASS, pitch, 96)
    return t


def pad():
    t = smf.Track("Strings")
    t.program(0, PAD, 48)
    t.control(0, PAD, 7, 80)
    for bar, name in enumerate(PROGRESSION):
        voicing, _ = CHORDS[name]
        for p in voicing:
            t.note(bar * BAR, BAR - 20, PAD, p - 12, 60)
    return t


def lead():
    t = smf.Track("Flute")
    t.program(0, LEAD, 73)
    t.control(0, LEAD, 7, 110)
    t.control(0, LEAD, 91, 50)  # a little reverb
    for bar, notes in enumerate(MELODY):
        louder = 8 if bar >= FAST_FROM_BAR else 0
        for at, length, pitch in notes:
            t.note(bar * BAR + beats(at), beats(length) - 20, LEAD, pitch, 88 + louder)
    return t


def drums():
    t = smf.Track("Drums")
    last = len(PROGRESSION) - 1
    for bar in range(len(PROGRESSION)):
        start = bar * BAR
        if bar == last:
            t.note(start, Q, DRUMS, CRASH, 110)
            t.note(start, Q, DRUMS, KICK, 110)
            continue
        if bar == FAST_FROM_BAR:
            t.note(start, Q, DRUMS, CRASH, 105)
        fast = bar >= FAST_FROM_BAR
        for i in range(8):
            hat = OPEN_HAT if (i == 7 and bar % 4 == 3) else CLOSED_HAT
            t.note(start + i * Q // 2, Q // 4, DRUMS, hat, (80 if i % 2 == 0 else 60) + (10 if fast else 0))
        if bar == 0:
            continue  # the first bar is hats only, an easy way in
        kicks = [0, 2, 2.5] if fast else [0, 2]
        for at in kicks:
            t.note(start + beats(at), Q // 4, DRUMS, KICK, 105)
        for at in (1, 3):
            t.note(start + beats(at), Q // 4, DRUMS, SNARE, 95)
    return t


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "demo.mid")
    end = len(PROGRESSION) * BAR
    data = smf.build([conductor(), piano(), bass(), pad(), lead(), drums()], fmt=1, end_tick=end)
    facts = smf.summary(data)
    assert facts["format"] == 1 and facts["ppq"] == 480, facts
    assert not facts["open_notes"], facts["open_notes"]
    assert DRUMS in facts["channels"], facts["channels"]
    assert 28 <= facts["seconds"] <= 32, facts["seconds"]
    smf.write(path, data)
    print("%s: %d bytes, %.1f s, %d notes, tempos %s" % (path, len(data), facts["seconds"], facts["notes"], facts["tempos"]))


if __name__ == "__main__":
    main()
