#!/usr/bin/env python3
"""Writes small seed files for the MIDI reader's fuzzer: each reaches one path of the reader."""

import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def chunk(kind, body):
    return kind + struct.pack(">I", len(body)) + body


def smf(fmt, division, *tracks, header_extra=b""):
    head = chunk(b"MThd", struct.pack(">HHH", fmt, len(tracks), division) + header_extra)
    return head + b"".join(chunk(b"MTrk", t) for t in tracks)


EOT = b"\x00\xff\x2f\x00"
NOTES = b"\x00\x90\x3c\x64\x60\x3c\x00\x00\x40\x64\x60\x80\x40\x00"  # running status inside
TEMPO = b"\x00\xff\x51\x03\x07\xa1\x20"
SYSEX_GS_DRUMS = b"\x00\xf0\x0a\x41\x10\x42\x12\x40\x11\x15\x01\x19\xf7"
SYSEX_SPLIT = b"\x00\xf0\x03\x43\x10\x4c\x10\xf7\x05\x00\x00\x7e\x00\xf7"
ESCAPE = b"\x00\xf7\x02\xf3\x01"

seeds = {
    "format0.mid": smf(0, 96, TEMPO + NOTES + EOT),
    "format1.mid": smf(1, 480, TEMPO + EOT, NOTES + EOT, b"\x10\x99\x24\x7f\x30\x24\x00" + EOT),
    "format2.mid": smf(2, 96, NOTES + EOT, NOTES + EOT),
    "smpte.mid": smf(0, (0x100 - 25) << 8 | 40, NOTES + EOT),
    "sysex.mid": smf(0, 96, SYSEX_GS_DRUMS + SYSEX_SPLIT + ESCAPE + NOTES + EOT),
    "long_header.mid": smf(0, 96, NOTES + EOT, header_extra=b"\x00\x00"),
    "alien_chunk.mid": smf(0, 96, NOTES + EOT)[:14] + chunk(b"XFIH", b"\x01\x02\x03") + smf(0, 96, NOTES + EOT)[14:],
    "cut.mid": smf(0, 96, NOTES + EOT)[:-5],
    "running_status_across_meta.mid": smf(0, 96, b"\x00\x90\x3c\x64\x00\xff\x05\x02la\x60\x3c\x00"
                                          + SYSEX_GS_DRUMS + b"\x00\x40\x64" + EOT),
    "stray_system_bytes.mid": smf(0, 96, b"\x00\xf1\x7f\x00\xf2\x01\x02\x00\xf8\x00\xfe" + NOTES + EOT),
    "damaged_mid_track.mid": smf(1, 96, NOTES + b"\x81\x81\x81\x81\x01" + NOTES, NOTES + EOT),
    "unterminated_sysex.mid": smf(0, 96, b"\x00\xf0\x04\x7e\x7f\x09\x01" + NOTES + b"\x00\xf0\x02\x41\x10"),
    "chunk_beyond_count.mid": smf(0, 96, NOTES + EOT) + chunk(b"MTrk", b"\x24\x24\x00\x10\x00\x00"),
}
inner = seeds["format1.mid"]
seeds["wrapped.rmi"] = chunk(b"RIFF", b"RMID" + chunk(b"data", inner) + chunk(b"LIST", b"INFOxxxx"))

os.makedirs(here, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
