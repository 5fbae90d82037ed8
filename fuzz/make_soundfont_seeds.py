#!/usr/bin/env python3
"""Writes small seed banks for the song SoundFont fuzzer: each a valid SoundFont reaching one part of the
check and of FluidSynth's loader (modulators, 24-bit data, several zones, an SF3 header)."""

import math
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "soundfont-seeds")


def chunk(name, body):
    return name + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def name(text):
    return text.encode("ascii").ljust(20, b"\0")


def bank(version=(2, 1), frames=64, presets=1, pmods=b"", imods=b"", sm24=False, sample_type=1):
    """`presets` presets over one instrument of one looped sample of `frames` frames."""
    samples = [int(12000 * math.sin(2 * math.pi * i / 32)) for i in range(frames)]
    smpl = struct.pack("<%dh" % frames, *samples) + bytes(2 * 46)
    info = b"INFO" + chunk(b"ifil", struct.pack("<HH", *version)) + chunk(b"isng", b"EMU8000\0")
    info += chunk(b"INAM", b"Seed\0\0")
    sdta = b"sdta" + chunk(b"smpl", smpl)
    if sm24:
        half = len(smpl) // 2
        sdta += chunk(b"sm24", bytes(half + half % 2))
    nmods = len(pmods) // 10
    phdr = pbag = pgen = b""
    for p in range(presets):
        phdr += name("P%d" % p) + struct.pack("<HHHIII", p, 0, p, 0, 0, 0)
        pbag += struct.pack("<HH", 2 * p, nmods * p)
        pgen += struct.pack("<HH", 43, 0x7F00) + struct.pack("<HH", 41, 0)
    phdr += name("EOP") + struct.pack("<HHHIII", 0, 0, presets, 0, 0, 0)
    pbag += struct.pack("<HH", 2 * presets, nmods * presets)
    pmod = pmods * presets + bytes(10)
    pgen += bytes(4)
    inst = name("I") + struct.pack("<H", 0) + name("EOI") + struct.pack("<H", 1)
    ibag = struct.pack("<HH", 0, 0) + struct.pack("<HH", 4, len(imods) // 10)
    igen = struct.pack("<HH", 44, 0x7F01) + struct.pack("<HH", 54, 1) + struct.pack("<HH", 58, 60)
    igen += struct.pack("<HH", 53, 0) + bytes(4)
    end = frames if sample_type & 0x10 == 0 else len(smpl)
    shdr = name("S") + struct.pack("<IIIIIBbHH", 0, end, 0, frames if end == frames else 0, 44100, 60, 0, 0,
                                   sample_type)
    shdr += name("EOS") + bytes(26)
    pdta = b"pdta" + b"".join(chunk(n, b) for n, b in [
        (b"phdr", phdr), (b"pbag", pbag), (b"pmod", pmod), (b"pgen", pgen), (b"inst", inst), (b"ibag", ibag),
        (b"imod", imods + bytes(10)), (b"igen", igen), (b"shdr", shdr)])
    return chunk(b"RIFF", b"sfbk" + chunk(b"LIST", info) + chunk(b"LIST", sdta) + chunk(b"LIST", pdta))


def mod(source, destination, amount, amount_source=0, transform=0):
    return struct.pack("<HHhHH", source, destination, amount, amount_source, transform)


seeds = {
    "plain.sf2": bank(),
    "modulators.sf2": bank(pmods=mod(0x0081, 8, 2400), imods=mod(0x0502, 48, 960) + mod(0x00DB, 16, 200)),
    "linked.sf2": bank(imods=mod(0x0081, 0x8001, 100) + mod(0x0502, 48, 960)),
    "presets.sf2": bank(presets=3, pmods=mod(0x0081, 17, 500)),
    "sm24.sf2": bank(version=(2, 4), sm24=True),
    "sf3_header.sf3": bank(version=(3, 0), sample_type=0x11),
}

os.makedirs(here, exist_ok=True)
for file, data in seeds.items():
    with open(os.path.join(here, file), "wb") as out:
        out.write(data)
