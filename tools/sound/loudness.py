#!/usr/bin/python3
"""Prints the levels of mono WAV files (16 or 32-bit integer, 32-bit float), in dBFS:

    file  peak  window  whole

window is the loudest 50 ms (RMS, in steps of 10 ms): what the ear judges a
short effect by, and what make_sounds.sh evens out. whole is the RMS of the
whole file. Standard library only, so that it runs wherever sox does.
"""
import math
import struct
import sys


def samples(path):
    with open(path, "rb") as f:
        data = f.read()
    # Walk the RIFF chunks: sox writes float WAVs as WAVE_FORMAT_EXTENSIBLE,
    # which the wave module cannot read.
    pos, fmt, rate, bits, frames = 12, None, None, None, None
    while pos + 8 <= len(data):
        tag, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if tag == b"fmt ":
            fmt, channels, rate = struct.unpack("<HHI", body[:8])
            bits = struct.unpack("<H", body[14:16])[0]
            if fmt == 0xFFFE:
                fmt = struct.unpack("<H", body[24:26])[0]
            if channels != 1:
                sys.exit(f"{path}: not mono")
        elif tag == b"data":
            frames = body
        pos += 8 + size + (size & 1)
    if fmt == 1 and bits == 16:
        values = struct.unpack(f"<{len(frames) // 2}h", frames)
        return [v / 32768.0 for v in values], rate
    if fmt == 1 and bits == 32:
        values = struct.unpack(f"<{len(frames) // 4}i", frames)
        return [v / 2147483648.0 for v in values], rate
    if fmt == 3 and bits == 32:
        return list(struct.unpack(f"<{len(frames) // 4}f", frames)), rate
    sys.exit(f"{path}: unsupported WAV format {fmt}/{bits}")


def db(x):
    return 20 * math.log10(x) if x > 0 else -120.0


def levels(path):
    x, rate = samples(path)
    if not x:
        sys.exit(f"{path}: empty")
    squares = [v * v for v in x]
    window, hop = int(rate * 0.05), int(rate * 0.01)
    best = sum(squares[:window])
    for start in range(hop, max(1, len(x) - window + 1), hop):
        running = sum(squares[start:start + window])
        best = max(best, running)
    n = min(window, len(x))
    return db(max(abs(v) for v in x)), db(math.sqrt(best / n)), db(math.sqrt(sum(squares) / len(x)))


if __name__ == "__main__":
    for path in sys.argv[1:]:
        peak, window, whole = levels(path)
        print(f"{path} {peak:.2f} {window:.2f} {whole:.2f}")
