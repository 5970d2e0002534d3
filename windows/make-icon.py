#!/usr/bin/env python3
"""Packs the game's icon PNGs into one Windows .ico (an ICO entry may hold a PNG as it is).

Usage: make-icon.py OUT.ico PNG_DIR [PLACEHOLDER_DIR [-- COMMAND...]]

COMMAND, when given, is run first to draw the PNGs into PNG_DIR (the content tool's
`icons` command); a content tool without that command fails, which is not an error here.
PNG_DIR holds whirlwood-<N>.png (N from 16 to 512; the sizes up to 256 go into the icon,
which cannot hold more). When it holds none, a plain stand-in (a wooden disc with a knife)
is drawn into PLACEHOLDER_DIR at 16, 32, 48 and 256 pixels and used instead, so that the
build never lacks an icon.
"""
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def write_png(path, size, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y, size)) for x in range(size)) for y in range(size))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def stand_in(x, y, size):
    """A wooden disc with rings and a knife stuck in its rim, anti-aliased at the edge."""
    c = (size - 1) / 2.0
    dx, dy = (x - c) / c, (y - c) / c
    r = math.hypot(dx, dy)
    # The knife: a pale blade from the bottom edge into the disc, a dark handle below.
    if abs(dx) < 0.09 and 0.35 < dy <= 1.0:
        return (80, 52, 36, 255) if dy > 0.72 else (222, 228, 236, 255)
    if r > 0.86:
        alpha = max(0.0, min(1.0, (0.86 + 1.5 / size - r) * size / 1.5))
        return (0, 0, 0, 0) if alpha <= 0 else (120, 72, 38, int(255 * alpha))
    ring = 0.5 + 0.5 * math.cos(r * 38.0)
    return (int(176 + 30 * ring), int(116 + 22 * ring), int(62 + 12 * ring), 255)


def main():
    args = sys.argv[1:]
    command = args[args.index("--") + 1:] if "--" in args else []
    args = args[:args.index("--")] if "--" in args else args
    out, png_dir = args[0], args[1]
    if command:
        shutil.rmtree(png_dir, ignore_errors=True)
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = {}
    if os.path.isdir(png_dir):
        for name in os.listdir(png_dir):
            m = re.fullmatch(r"whirlwood-(\d+)\.png", name)
            if m and 16 <= int(m.group(1)) <= 256:
                found[int(m.group(1))] = os.path.join(png_dir, name)
    if not found:
        if len(args) < 3:
            sys.exit("make-icon: no whirlwood-<N>.png in %s" % png_dir)
        placeholder = args[2]
        os.makedirs(placeholder, exist_ok=True)
        for size in (16, 32, 48, 256):
            found[size] = os.path.join(placeholder, "whirlwood-%d.png" % size)
            write_png(found[size], size, stand_in)
    images = []
    for size in sorted(found):
        with open(found[size], "rb") as f:
            data = f.read()
        try:
            w, h = png_size(data)
        except ValueError as e:
            sys.exit("make-icon: %s: %s" % (found[size], e))
        if (w, h) != (size, size):
            sys.exit("make-icon: %s is %dx%d, not %dx%d" % (found[size], w, h, size, size))
        images.append((size, data))
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, bodies = b"", b""
    for size, data in images:
        side = 0 if size == 256 else size  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset + len(bodies))
        bodies += data
    tmp = out + ".tmp"
    with open(tmp, "wb") as f:
        f.write(header + entries + bodies)
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
