#!/usr/bin/env python3
"""Regenerates the MIDI fixtures in this folder (deterministic, standard library only).

    dense.mid       15 melodic channels of loud 4-note chords plus drums, all at
                    velocity 127 with CC7/CC11 at 127: clips without a limiter
    quiet.mid       one soft piano line (velocity 40, CC7 60)
    sparse.mid      a soft string pad with a loud rim shot every 2 s: its peaks, not its
                    loudness, set how far it can be raised
    held_note.mid   a string note that is never released; End of Track at 2 s
    short.mid       about 2 s of piano, the quick file for end-to-end runs
    three/{a,b,c}.mid  three different 2 s songs for batch runs
    karaoke.kar     a 2 s karaoke song: a UTF-8 sequence name, a Windows-1252
                    copyright notice, a remark, and lyrics in a "Words" track
    not_midi.mid    text, not MIDI
    empty.mid       0 bytes
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "examples"))
import smf  # noqa: E402

Q = smf.PPQ  # one beat; no tempo event means 120 BPM, so a beat is 0.5 s
DRUMS = smf.DRUM_CHANNEL


def dense():
    t = smf.Track("Dense")
    melodic = [c for c in range(16) if c != DRUMS]
    # Organs, strings and brass: sustained, bright, loud patches.
    programs = [19, 48, 61, 16, 49, 62, 56, 50, 57, 17, 60, 51, 58, 20, 63]
    roots = [36, 40, 43, 48, 52, 55, 60, 64, 41, 45, 48, 53, 57, 60, 65]
    for ch, prog in zip(melodic, programs):
        t.program(0, ch, prog)
        t.control(0, ch, 7, 127)
        t.control(0, ch, 11, 127)
    t.control(0, DRUMS, 7, 127)
    t.control(0, DRUMS, 11, 127)
    for hit in range(4):  # four chords of two beats each: 4 s
        start = hit * 2 * Q
        shift = (0, 5, 7, 0)[hit]
        for ch, root in zip(melodic, roots):
            for interval in (0, 4, 7, 12):
                t.note(start, 2 * Q - 10, ch, root + shift + interval, 127)
        for beat in range(2):
            at = start + beat * Q
            for drum in (36, 38, 49, 57) if beat == 0 else (36, 38, 42):
                t.note(at, Q - 10, DRUMS, drum, 127)
    return smf.build([t], fmt=0, end_tick=8 * Q)


def quiet():
    t = smf.Track("Quiet")
    t.program(0, 0, 0)
    t.control(0, 0, 7, 60)
    line = [60, 62, 64, 65, 67, 65, 64, 62, 60, 64, 67, 72]
    for i, pitch in enumerate(line):
        t.note(i * Q // 2, Q // 2 - 10, 0, pitch, 40)
    return smf.build([t], fmt=0, end_tick=6 * Q)


def sparse():
    t = smf.Track("Sparse")
    t.program(0, 0, 48)
    t.control(0, 0, 7, 40)
    t.control(0, DRUMS, 7, 127)
    for bar in range(4):  # 8 s
        t.note(bar * 4 * Q, 4 * Q - 10, 0, (48, 53, 55, 48)[bar], 30)
        t.note(bar * 4 * Q, Q // 4, DRUMS, 37, 127)
    return smf.build([t], fmt=0, end_tick=16 * Q)


def held_note():
    t = smf.Track()
    t.program(0, 0, 48)
    t.note_on(0, 0, 60, 100)  # deliberately never released
    return smf.build([t], fmt=0, end_tick=4 * Q)


def song(name, program, pitches, velocity=90):
    """A 2 s single-channel tune in eighth notes, with a held last note."""
    t = smf.Track(name)
    t.program(0, 0, program)
    step = Q // 2
    for i, pitch in enumerate(pitches[:-1]):
        t.note(i * step, step - 10, 0, pitch, velocity)
    last = (len(pitches) - 1) * step
    t.note(last, 4 * Q - last - 10, 0, pitches[-1], velocity)
    return smf.build([t], fmt=0, end_tick=4 * Q)


def karaoke():
    head = smf.Track()
    head.meta(0, 0x03, "Café Olé".encode("utf-8"))
    head.meta(0, 0x02, "© 2026 Quenbrook tests".encode("cp1252"))
    head.meta(0, 0x01, b"@KMIDI KARAOKE FILE")
    head.meta(0, 0x01, b"Arranged for the tag tests")
    words = smf.Track("Words")
    words.meta(0, 0x01, b"@LENGL")
    words.meta(0, 0x01, b"@TCafe Ole")
    words.program(0, 0, 0)
    syllables = ["\\Sing ", "a ", "song", "/of ", "the ", "sea", "\\Then ", "home"]
    pitches = [60, 62, 64, 65, 67, 65, 64, 60]
    step = Q // 2
    for i, (text, pitch) in enumerate(zip(syllables, pitches)):
        words.meta(i * step, 0x01, text.encode("ascii"))
        words.note(i * step, step - 10, 0, pitch, 90)
    return smf.build([head, words], fmt=1, end_tick=4 * Q)


FIXTURES = {
    "dense.mid": dense,
    "quiet.mid": quiet,
    "sparse.mid": sparse,
    "held_note.mid": held_note,
    "short.mid": lambda: song("Short", 0, [60, 64, 67, 72, 67, 64, 60]),
    "three/a.mid": lambda: song("A", 0, [67, 69, 71, 72, 74, 72]),
    "three/b.mid": lambda: song("B", 40, [76, 74, 72, 71, 69, 67, 69]),
    "three/c.mid": lambda: song("C", 11, [57, 60, 64, 60, 62, 65, 69, 64]),
    "karaoke.kar": karaoke,
}

# name -> (seconds, notes left open, channels)
EXPECT = {
    "dense.mid": (4.0, [], list(range(16))),
    "quiet.mid": (3.0, [], [0]),
    "sparse.mid": (8.0, [], [0, DRUMS]),
    "held_note.mid": (2.0, [(0, 60)], [0]),
    "short.mid": (2.0, [], [0]),
    "three/a.mid": (2.0, [], [0]),
    "three/b.mid": (2.0, [], [0]),
    "three/c.mid": (2.0, [], [0]),
    "karaoke.kar": (2.0, [], [0]),
}


def main():
    os.makedirs(os.path.join(HERE, "three"), exist_ok=True)
    seen = set()
    for name, make in FIXTURES.items():
        data = make()
        facts = smf.summary(data)
        seconds, open_notes, channels = EXPECT[name]
        assert abs(facts["seconds"] - seconds) < 1e-9, (name, facts)
        assert facts["open_notes"] == open_notes, (name, facts)
        assert facts["channels"] == channels, (name, facts)
        assert facts["tempos"] == [], (name, facts)
        assert data not in seen, name + " duplicates another fixture"
        seen.add(data)
        smf.write(os.path.join(HERE, name), data)
        print("%-14s format %d, %5d bytes, %.1f s" % (name, facts["format"], len(data), facts["seconds"]))
    with open(os.path.join(HERE, "not_midi.mid"), "w", encoding="ascii") as f:
        f.write("This is not a MIDI file.\n")
    open(os.path.join(HERE, "empty.mid"), "wb").close()
    print("not_midi.mid, empty.mid")


if __name__ == "__main__":
    main()
