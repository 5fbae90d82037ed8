#!/usr/bin/env python3
"""Regenerates the MIDI fixtures in this folder (deterministic, standard library only).

    dense.mid       15 melodic channels of loud 4-note chords plus drums, all at
                    velocity 127 with CC7/CC11 at 127: clips without a limiter
    quiet.mid       one soft piano line (velocity 40, CC7 60)
    held_note.mid   a string note that is never released; End of Track at 2 s
    short.mid       about 2 s of piano, the quick file for end-to-end runs
    three/{a,b,c}.mid  three different 2 s songs for batch runs
    karaoke.kar     a 2 s karaoke song: the first track named "Soft Karaoke" as
                    the format names it, a UTF-8 "@T" title, a Windows-1252
                    copyright notice, a remark, and lyrics in a "Words" track
    late_end.mid    a 1 s piano note whose End of Track comes at 600 s
    silent_gap.mid  two 1 s piano notes with 90 s of silence between them
    held_gap.mid    a piano note never released, the next note 150 s later:
                    its sound dies long before the file lets it go
    damaged_delta.mid  two tracks of 4 s; the second one's last event before
                    its damage has a 4-byte delta that throws it 36 min ahead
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
    head.meta(0, 0x03, b"Soft Karaoke")
    head.meta(0, 0x02, "© 2026 Quenbrook tests".encode("cp1252"))
    head.meta(0, 0x01, b"@KMIDI KARAOKE FILE")
    head.meta(0, 0x01, b"Arranged for the tag tests")
    words = smf.Track("Words")
    words.meta(0, 0x01, b"@LENGL")
    words.meta(0, 0x01, "@TCafé Olé".encode("utf-8"))
    words.meta(0, 0x01, b"@TThe Tests")  # the artist
    words.program(0, 0, 0)
    syllables = ["\\Sing ", "a ", "song", "/of ", "the ", "sea", "\\Then ", "home"]
    pitches = [60, 62, 64, 65, 67, 65, 64, 60]
    step = Q // 2
    for i, (text, pitch) in enumerate(zip(syllables, pitches)):
        words.meta(i * step, 0x01, text.encode("ascii"))
        words.note(i * step, step - 10, 0, pitch, 90)
    return smf.build([head, words], fmt=1, end_tick=4 * Q)


def piano_notes(notes, end_tick):
    """Piano notes (start beat, beats, pitch); None as beats leaves the note sounding."""
    t = smf.Track()
    t.program(0, 0, 0)
    for start, beats, pitch in notes:
        if beats is None:
            t.note_on(start * Q, 0, pitch, 100)
        else:
            t.note(start * Q, beats * Q, 0, pitch, 100)
    return smf.build([t], fmt=0, end_tick=end_tick)


def damaged_delta():
    """Track 2 goes bad the way a flipped bit leaves it: an event with an absurd delta, then bytes that
    cannot be an event."""
    first = smf.Track("Damaged delta")
    first.program(0, 0, 0)
    for beat in range(8):
        first.note(beat * Q, Q - 10, 0, 60 + beat, 90)
    body = bytearray(b"\x00\xc0\x00")  # program change on channel 1
    for beat in range(6):
        body += smf._varlen(10 if beat else 0) + bytes([0x91, 48 + beat, 90])
        body += smf._varlen(Q - 10) + bytes([0x81, 48 + beat, 64])
    body += bytes([0x81, 0x80, 0x80, 0x00, 0x91, 40, 90])  # 2^21 ticks: 36 min at 120 BPM
    body += bytes([0x00, 0x91, 40, 0xA0])  # a status byte where the velocity belongs
    track2 = b"MTrk" + len(body).to_bytes(4, "big") + bytes(body)
    return b"MThd" + (6).to_bytes(4, "big") + (1).to_bytes(2, "big") + (2).to_bytes(2, "big") + \
        Q.to_bytes(2, "big") + first.chunk(8 * Q) + track2


FIXTURES = {
    "dense.mid": dense,
    "quiet.mid": quiet,
    "held_note.mid": held_note,
    "short.mid": lambda: song("Short", 0, [60, 64, 67, 72, 67, 64, 60]),
    "three/a.mid": lambda: song("A", 0, [67, 69, 71, 72, 74, 72]),
    "three/b.mid": lambda: song("B", 40, [76, 74, 72, 71, 69, 67, 69]),
    "three/c.mid": lambda: song("C", 11, [57, 60, 64, 60, 62, 65, 69, 64]),
    "karaoke.kar": karaoke,
    "late_end.mid": lambda: piano_notes([(0, 2, 60)], 1200 * Q),
    "silent_gap.mid": lambda: piano_notes([(0, 2, 60), (182, 2, 64)], 184 * Q),
    "held_gap.mid": lambda: piano_notes([(0, None, 60), (300, 2, 64)], 302 * Q),
}

# name -> (seconds, notes left open, channels)
EXPECT = {
    "dense.mid": (4.0, [], list(range(16))),
    "quiet.mid": (3.0, [], [0]),
    "held_note.mid": (2.0, [(0, 60)], [0]),
    "short.mid": (2.0, [], [0]),
    "three/a.mid": (2.0, [], [0]),
    "three/b.mid": (2.0, [], [0]),
    "three/c.mid": (2.0, [], [0]),
    "karaoke.kar": (2.0, [], [0]),
    "late_end.mid": (600.0, [], [0]),
    "silent_gap.mid": (92.0, [], [0]),
    "held_gap.mid": (151.0, [(0, 60)], [0]),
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
    smf.write(os.path.join(HERE, "damaged_delta.mid"), damaged_delta())
    print("damaged_delta.mid")
    with open(os.path.join(HERE, "not_midi.mid"), "w", encoding="ascii") as f:
        f.write("This is not a MIDI file.\n")
    open(os.path.join(HERE, "empty.mid"), "wb").close()
    print("not_midi.mid, empty.mid")


if __name__ == "__main__":
    main()
