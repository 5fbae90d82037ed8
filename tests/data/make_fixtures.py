#!/usr/bin/env python3
"""Regenerates the MIDI fixtures in this folder (deterministic, standard library only).

    dense.mid       15 melodic channels of loud 4-note chords plus drums, all at
                    velocity 127 with CC7/CC11 at 127: clips without a limiter
    quiet.mid       one soft piano line (velocity 40, CC7 60)
    sparse.mid      a soft string pad with a loud rim shot every 2 s: its peaks, not its
                    loudness, set how far it can be raised
    sparse_long.mid  sparse.mid's pad and rim shots for 12 s: long enough to be encoded
                    before its end has been heard
    swell.mid       12 s of piano: 6 s of soft notes, then 6 s of loud chords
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
    out_of_step.mid  a format 0 song of 4 s whose notes each carry their status byte,
                    then 13 minutes of events in running status, 30 s apart, before
                    bytes that cannot be an event: a track read out of step
    loop_markers.mid, loop_cc111.mid, loop_emidi.mid, loop_descent.mid
                    game-music loops: a 1 s intro, a 2 s loop from 1 s to 3 s
                    ("loopStart"/"loopEnd" markers; controller 111 with the loop
                    running to the end; controllers 116/117; 110/111), then 1 s never reached
                    (none after the CC111 loop)
    ports_meta.mid, ports_device.mid
                    two parts on channel 1 of ports 1 and 2 (Port meta event; device
                    names "A"/"B"), each port GS-reset at its start: violin and flute
    ports_reference.mid  the same two parts on channels 1 and 2 of one port
    soundfonts/tiny.sf2  a SoundFont of one preset, bank 1 program 0: a looped 1002 Hz sine
    sine_bank1.mid  1.5 s of key 60 on bank 1 program 0 (a piano without tiny.sf2)
    rmid_info.rmi   sine_bank1.mid in an RMID wrapper with an INFO list (UTF-8
                    declared) and tiny.sf2 embedded
    parts.mid       three parts, each alone in its second: a violin (track "Violin",
                    channel 1, asking for reverb and chorus with CC91/CC93) at 0 s, a bass
                    (track "Bass", channel 2, after a GM reset and CC121) at 1 s, drums (channel 10, in the first track)
                    at 2 s; each sounds 0.3 s
    not_midi.mid    text, not MIDI
    empty.mid       0 bytes
"""

import math
import os
import struct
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


def sparse(bars=4, name="Sparse"):
    t = smf.Track(name)
    t.program(0, 0, 48)
    t.control(0, 0, 7, 40)
    t.control(0, DRUMS, 7, 127)
    for bar in range(bars):  # 2 s each
        t.note(bar * 4 * Q, 4 * Q - 10, 0, (48, 53, 55, 48)[bar % 4], 30)
        t.note(bar * 4 * Q, Q // 4, DRUMS, 37, 127)
    return smf.build([t], fmt=0, end_tick=bars * 4 * Q)


def swell():
    t = smf.Track("Swell")
    t.program(0, 0, 0)
    t.control(0, 0, 7, 100)
    for i in range(12):  # 6 s of soft notes
        t.note(i * Q, Q - 10, 0, (60, 64, 67, 72)[i % 4], 50)
    t.control(12 * Q, 0, 7, 127)
    for i in range(6):  # then 6 s of loud chords
        for pitch in (48, 60, 64, 67, 72):
            t.note((12 + 2 * i) * Q, 2 * Q - 10, 0, pitch + (0, 5, 7)[i % 3], 127)
    return smf.build([t], fmt=0, end_tick=24 * Q)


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


def parts():
    head = smf.Track("Parts")
    violin = smf.Track("Violin")
    bass = smf.Track("Bass")
    length = Q * 3 // 5  # 0.3 s
    violin.program(0, 0, 40)
    violin.control(0, 0, 91, 127)
    violin.control(0, 0, 93, 127)
    violin.note(0, length, 0, 76, 100)
    # A GM reset and a reset of every controller before the bass: FluidSynth forgets a channel's settings
    # on both, and a mix must not.
    sysex(bass, 3 * Q // 2, bytes([0x7E, 0x7F, 0x09, 0x01]))
    bass.control(3 * Q // 2, 1, 121, 0)
    bass.program(3 * Q // 2, 1, 33)
    bass.note(2 * Q, length, 1, 40, 110)
    for drum in (36, 38, 42):
        head.note(4 * Q, length, DRUMS, drum, 110)
    return smf.build([head, violin, bass], fmt=1, end_tick=6 * Q)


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
def out_of_step():
    """One track read out of step from 4 s on: no status byte reaches a status position again, and data
    bytes pass for deltas of 30 s and running-status notes until a byte cannot be an event."""
    body = bytearray(b"\x00\xc0\x00")  # program change on channel 1
    for beat in range(8):
        body += smf._varlen(10 if beat else 0) + bytes([0x90, 60 + beat, 90])
        body += smf._varlen(Q - 10) + bytes([0x90, 60 + beat, 0])
    for n in range(26):
        body += smf._varlen(60 * Q) + bytes([40 + n, 1 if n % 2 == 0 else 0])
    body += bytes([0x00, 40, 0xA0])  # a status byte where the velocity belongs
    track = b"MTrk" + len(body).to_bytes(4, "big") + bytes(body)
    return b"MThd" + (6).to_bytes(4, "big") + (0).to_bytes(2, "big") + (1).to_bytes(2, "big") + \
        Q.to_bytes(2, "big") + track


def sysex(track, tick, body):
    track._add(tick, track._META, bytes([0xF0]) + smf._varlen(len(body) + 1) + bytes(body) + b"\xf7")


def looped(start_mark, end_mark, end_tick=8 * Q):
    """1 s intro, 2 s loop from beat 2 to beat 6 (1 s to 3 s), then what the loop never reaches."""
    t = smf.Track("Loop")
    t.program(0, 0, 0)
    t.program(0, 1, 48)
    for i, pitch in enumerate([60, 64]):  # intro
        t.note(i * Q, Q - 10, 0, pitch, 90)
    start_mark(t, 2 * Q)
    t.note(2 * Q, 4 * Q - 10, 1, 55, 70)  # a string pad under the whole loop
    for i, pitch in enumerate([67, 65, 64, 62, 60, 62, 64, 65]):
        t.note(2 * Q + i * Q // 2, Q // 2 - 10, 0, pitch, 90)
    if end_mark:
        end_mark(t, 6 * Q)
        for i, pitch in enumerate([48, 43]):  # after the loop: never played when looping
            t.note(6 * Q + i * Q, Q - 10, 0, pitch, 90)
    return smf.build([t], fmt=0, end_tick=end_tick)


def marker(text):
    return lambda t, tick: t.meta(tick, 0x06, text)


def controller(number):
    return lambda t, tick: t.control(tick, 0, number, 0)


GS_RESET = [0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41]


def two_parts(port_meta=None):
    """Violin and flute; on ports 1 and 2 of channel 1, or on channels 1 and 2 of one port."""
    first, second = smf.Track("Violin"), smf.Track("Flute")
    for port, (t, program, pitch) in enumerate([(first, 40, 60), (second, 73, 72)]):
        if port_meta:
            port_meta(t, port)
        if port_meta or port == 0:  # one reset a port
            sysex(t, 0, GS_RESET)
        channel = 0 if port_meta else port
        t.program(0, channel, program)
        t.note(Q // 4, 3 * Q, channel, pitch, 100)
    return smf.build([first, second], fmt=1, end_tick=4 * Q)


def port_meta(t, port):
    t.meta(0, 0x21, bytes([port]))


def device_name(t, port):
    t.meta(0, 0x09, b"AB"[port : port + 1])


def sine_bank1():
    t = smf.Track("Sine")
    t.control(0, 0, 0, 1)
    t.program(0, 0, 0)
    t.note(0, 3 * Q, 0, 60, 100)
    return smf.build([t], fmt=0, end_tick=3 * Q)


def riff_chunk(name, body):
    return name + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def tiny_soundfont():
    """One preset (bank 1, program 0) of one instrument of one looped sample: 100 periods of 44 samples."""
    samples = [int(16000 * math.sin(2 * math.pi * i / 44)) for i in range(4400)]
    smpl = struct.pack("<%dh" % len(samples), *samples) + bytes(2 * 46)  # 46 zero samples after each sample

    def name(text):
        return text.encode("ascii").ljust(20, b"\0")

    info = b"INFO" + riff_chunk(b"ifil", struct.pack("<HH", 2, 1)) + riff_chunk(b"isng", b"EMU8000\0")
    info += riff_chunk(b"INAM", b"Tiny sine\0")
    phdr = name("Sine") + struct.pack("<HHHIII", 0, 1, 0, 0, 0, 0)
    phdr += name("EOP") + struct.pack("<HHHIII", 0, 0, 1, 0, 0, 0)
    pbag = struct.pack("<HH", 0, 0) + struct.pack("<HH", 1, 0)
    pgen = struct.pack("<HH", 41, 0) + struct.pack("<HH", 0, 0)  # instrument 0
    inst = name("Sine") + struct.pack("<H", 0) + name("EOI") + struct.pack("<H", 1)
    ibag = struct.pack("<HH", 0, 0) + struct.pack("<HH", 3, 0)
    # loop continuously, root key 60, sample 0 (sampleID last)
    igen = struct.pack("<HH", 54, 1) + struct.pack("<HH", 58, 60) + struct.pack("<HH", 53, 0)
    igen += struct.pack("<HH", 0, 0)
    shdr = name("Sine") + struct.pack("<IIIIIBbHH", 0, 4400, 0, 4400, 44100, 60, 0, 0, 1)
    shdr += name("EOS") + struct.pack("<IIIIIBbHH", 0, 0, 0, 0, 0, 0, 0, 0, 0)
    pdta = b"pdta" + b"".join(
        riff_chunk(n, b)
        for n, b in [(b"phdr", phdr), (b"pbag", pbag), (b"pmod", bytes(10)), (b"pgen", pgen),
                     (b"inst", inst), (b"ibag", ibag), (b"imod", bytes(10)), (b"igen", igen), (b"shdr", shdr)]
    )
    body = b"sfbk" + riff_chunk(b"LIST", info) + riff_chunk(b"LIST", b"sdta" + riff_chunk(b"smpl", smpl))
    body += riff_chunk(b"LIST", pdta)
    return riff_chunk(b"RIFF", body)


def rmid_info():
    fields = [(b"INAM", "Süße Sinuswelle"), (b"IART", "Quenbrook Tests"), (b"IPRD", "Fixtures"),
              (b"ICOP", "© 2026 Quenbrook tests"), (b"IGNR", "Chiptune"), (b"ICMT", "One sine note"),
              (b"IENC", "UTF-8")]
    info = b"INFO" + b"".join(riff_chunk(n, v.encode("utf-8") + b"\0") for n, v in fields)
    body = b"RMID" + riff_chunk(b"data", sine_bank1()) + riff_chunk(b"LIST", info) + tiny_soundfont()
    return riff_chunk(b"RIFF", body)


FIXTURES = {
    "dense.mid": dense,
    "quiet.mid": quiet,
    "sparse.mid": sparse,
    "sparse_long.mid": lambda: sparse(6, "Sparse Long"),
    "swell.mid": swell,
    "held_note.mid": held_note,
    "short.mid": lambda: song("Short", 0, [60, 64, 67, 72, 67, 64, 60]),
    "three/a.mid": lambda: song("A", 0, [67, 69, 71, 72, 74, 72]),
    "three/b.mid": lambda: song("B", 40, [76, 74, 72, 71, 69, 67, 69]),
    "three/c.mid": lambda: song("C", 11, [57, 60, 64, 60, 62, 65, 69, 64]),
    "karaoke.kar": karaoke,
    "late_end.mid": lambda: piano_notes([(0, 2, 60)], 1200 * Q),
    "silent_gap.mid": lambda: piano_notes([(0, 2, 60), (182, 2, 64)], 184 * Q),
    "held_gap.mid": lambda: piano_notes([(0, None, 60), (300, 2, 64)], 302 * Q),
    "loop_markers.mid": lambda: looped(marker(b"loopStart"), marker(b"loopEnd")),
    "loop_cc111.mid": lambda: looped(controller(111), None, end_tick=6 * Q),
    "loop_emidi.mid": lambda: looped(controller(116), controller(117)),
    "loop_descent.mid": lambda: looped(controller(110), controller(111)),
    "ports_meta.mid": lambda: two_parts(port_meta),
    "ports_device.mid": lambda: two_parts(device_name),
    "ports_reference.mid": two_parts,
    "sine_bank1.mid": sine_bank1,
    "parts.mid": parts,
}

# name -> (seconds, notes left open, channels)
EXPECT = {
    "dense.mid": (4.0, [], list(range(16))),
    "quiet.mid": (3.0, [], [0]),
    "sparse.mid": (8.0, [], [0, DRUMS]),
    "sparse_long.mid": (12.0, [], [0, DRUMS]),
    "swell.mid": (12.0, [], [0]),
    "held_note.mid": (2.0, [(0, 60)], [0]),
    "short.mid": (2.0, [], [0]),
    "three/a.mid": (2.0, [], [0]),
    "three/b.mid": (2.0, [], [0]),
    "three/c.mid": (2.0, [], [0]),
    "karaoke.kar": (2.0, [], [0]),
    "late_end.mid": (600.0, [], [0]),
    "silent_gap.mid": (92.0, [], [0]),
    "held_gap.mid": (151.0, [(0, 60)], [0]),
    "loop_markers.mid": (4.0, [], [0, 1]),
    "loop_cc111.mid": (3.0, [], [0, 1]),
    "loop_emidi.mid": (4.0, [], [0, 1]),
    "loop_descent.mid": (4.0, [], [0, 1]),
    "ports_meta.mid": (2.0, [], [0]),
    "ports_device.mid": (2.0, [], [0]),
    "ports_reference.mid": (2.0, [], [0, 1]),
    "sine_bank1.mid": (1.5, [], [0]),
    "parts.mid": (3.0, [], [0, 1, DRUMS]),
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
    smf.write(os.path.join(HERE, "out_of_step.mid"), out_of_step())
    print("out_of_step.mid")
    # In a folder of its own: beside the songs it would be their SoundFont.
    os.makedirs(os.path.join(HERE, "soundfonts"), exist_ok=True)
    for name, data in [("soundfonts/tiny.sf2", tiny_soundfont()), ("rmid_info.rmi", rmid_info())]:
        smf.write(os.path.join(HERE, name), data)
        print("%-14s %5d bytes" % (name, len(data)))
    with open(os.path.join(HERE, "not_midi.mid"), "w", encoding="ascii") as f:
        f.write("This is not a MIDI file.\n")
    open(os.path.join(HERE, "empty.mid"), "wb").close()
    print("not_midi.mid, empty.mid")


if __name__ == "__main__":
    main()
