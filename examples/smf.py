"""A small Standard MIDI File writer and reader, standard library only.

Shared by examples/compose_demo.py and tests/data/make_fixtures.py so that the
demo song and the test fixtures come from one place and can be regenerated
byte for byte. The reader exists so that both scripts can check what they wrote.
"""

import struct

PPQ = 480
DRUM_CHANNEL = 9


def _varlen(value):
    if value < 0:
        raise ValueError("negative delta time")
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    """Events at absolute ticks; serialised in time order, stable for ties.

    Within one tick, meta and control events go before note-offs, and
    note-offs before note-ons, so that a retriggered pitch is released before
    it is struck again and controllers apply to the notes at the same tick.
    """

    _META, _CONTROL, _NOTE_OFF, _NOTE_ON = range(4)

    def __init__(self, name=None):
        self._events = []
        self._serial = 0
        self._end = 0
        if name:
            self.meta(0, 0x03, name.encode("ascii"))

    def _add(self, tick, rank, data):
        tick = int(round(tick))
        self._events.append((tick, rank, self._serial, bytes(data)))
        self._serial += 1
        self._end = max(self._end, tick)

    def meta(self, tick, kind, payload=b""):
        self._add(tick, self._META, bytes([0xFF, kind]) + _varlen(len(payload)) + payload)

    def tempo(self, tick, bpm):
        micros = int(round(60_000_000 / bpm))
        self.meta(tick, 0x51, micros.to_bytes(3, "big"))

    def time_signature(self, tick, numerator, denominator):
        self.meta(tick, 0x58, bytes([numerator, denominator.bit_length() - 1, 24, 8]))

    def program(self, tick, channel, program):
        self._add(tick, self._CONTROL, [0xC0 | channel, program])

    def control(self, tick, channel, controller, value):
        self._add(tick, self._CONTROL, [0xB0 | channel, controller, value])

    def note_on(self, tick, channel, pitch, velocity):
        self._add(tick, self._NOTE_ON, [0x90 | channel, pitch, velocity])

    def note_off(self, tick, channel, pitch):
        self._add(tick, self._NOTE_OFF, [0x80 | channel, pitch, 64])

    def note(self, tick, length, channel, pitch, velocity):
        if length <= 0:
            raise ValueError("a note needs a positive length")
        self.note_on(tick, channel, pitch, velocity)
        self.note_off(tick + length, channel, pitch)

    def chunk(self, end_tick=None):
        end = self._end if end_tick is None else int(round(end_tick))
        if end < self._end:
            raise ValueError("End of Track before the last event")
        body = bytearray()
        now = 0
        for tick, _, _, data in sorted(self._events):
            body += _varlen(tick - now) + data
            now = tick
        body += _varlen(end - now) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)

    @property
    def end(self):
        return self._end


def build(tracks, fmt=1, ppq=PPQ, end_tick=None):
    """Whole file bytes; every track ends at end_tick (default: its last event)."""
    if fmt == 0 and len(tracks) != 1:
        raise ValueError("format 0 holds exactly one track")
    header = b"MThd" + struct.pack(">IHHH", 6, fmt, len(tracks), ppq)
    return header + b"".join(t.chunk(end_tick) for t in tracks)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


# --- reading back, for the scripts' own checks ---------------------------------


def parse(data):
    """Returns (format, ppq, tracks); a track is a list of (tick, status, bytes)."""
    if data[:4] != b"MThd":
        raise ValueError("no MThd header")
    length, fmt, ntracks, ppq = struct.unpack(">IHHH", data[4:14])
    pos = 8 + length
    tracks = []
    for _ in range(ntracks):
        if data[pos : pos + 4] != b"MTrk":
            raise ValueError("missing MTrk at byte %d" % pos)
        (size,) = struct.unpack(">I", data[pos + 4 : pos + 8])
        body = data[pos + 8 : pos + 8 + size]
        if len(body) != size:
            raise ValueError("truncated track")
        tracks.append(_parse_track(body))
        pos += 8 + size
    if pos != len(data):
        raise ValueError("%d trailing bytes" % (len(data) - pos))
    return fmt, ppq, tracks


def _read_varlen(body, i):
    value = 0
    while True:
        b = body[i]
        i += 1
        value = (value << 7) | (b & 0x7F)
        if not b & 0x80:
            return value, i


def _parse_track(body):
    events, i, tick, status = [], 0, 0, None
    while i < len(body):
        delta, i = _read_varlen(body, i)
        tick += delta
        if body[i] & 0x80:
            status = body[i]
            i += 1
        if status is None:
            raise ValueError("running status with no status")
        if status == 0xFF:
            kind = body[i]
            length, i = _read_varlen(body, i + 1)
            events.append((tick, 0xFF, bytes([kind]) + body[i : i + length]))
            i += length
        elif status in (0xF0, 0xF7):
            length, i = _read_varlen(body, i)
            events.append((tick, status, body[i : i + length]))
            i += length
        else:
            n = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            events.append((tick, status, body[i : i + n]))
            i += n
    if not events or events[-1][1:] != (0xFF, b"\x2f"):
        raise ValueError("track does not end with End of Track")
    if any(e[1:] == (0xFF, b"\x2f") for e in events[:-1]):
        raise ValueError("End of Track before the end of the track")
    return events


def summary(data):
    """Facts the scripts check: duration, open notes, channels, programs, tempos."""
    fmt, ppq, tracks = parse(data)
    tempos = sorted((t, int.from_bytes(d[1:4], "big")) for tr in tracks for t, s, d in tr if s == 0xFF and d[0] == 0x51)
    end_tick = max(tr[-1][0] for tr in tracks)

    def seconds(tick):
        total, last, micros = 0.0, 0, 500_000
        for at, value in tempos:
            if at >= tick:
                break
            total += (at - last) * micros / ppq / 1e6
            last, micros = at, value
        return total + (tick - last) * micros / ppq / 1e6

    open_notes, channels, programs, notes = {}, set(), {}, 0
    for tr in tracks:
        for tick, status, d in tr:
            kind, ch = status & 0xF0, status & 0x0F
            if status >= 0xF0:
                continue
            channels.add(ch)
            if kind == 0x90 and d[1] > 0:
                key = (ch, d[0])
                open_notes[key] = open_notes.get(key, 0) + 1
                notes += 1
            elif kind == 0x80 or (kind == 0x90 and d[1] == 0):
                key = (ch, d[0])
                if open_notes.get(key, 0) == 0:
                    raise ValueError("note-off without note-on: channel %d pitch %d" % key)
                open_notes[key] -= 1
            elif kind == 0xC0:
                programs.setdefault(ch, []).append(d[0])
    return {
        "format": fmt,
        "ppq": ppq,
        "tracks": len(tracks),
        "seconds": seconds(end_tick),
        "tempos": [(t, round(60e6 / m, 3)) for t, m in tempos],
        "open_notes": sorted(k for k, n in open_notes.items() if n),
        "channels": sorted(channels),
        "programs": programs,
        "notes": notes,
    }
