#!/usr/bin/env python3
"""Packs the game's icon PNGs into one Windows .ico (an ICO entry may hold a PNG as it is).

Usage: make-icon.py OUT.ico PNG_DIR [-- COMMAND...]

COMMAND, when given, is run first to draw the PNGs into PNG_DIR (the content tool's
`icons` command); its failure fails the build with what it said. PNG_DIR holds
whirlwood-<N>.png (N from 16 to 512; the sizes up to 256 go into the icon, which cannot
hold more).
"""
import os
import re
import shutil
import struct
import subprocess
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def main():
    args = sys.argv[1:]
    command = args[args.index("--") + 1:] if "--" in args else []
    args = args[:args.index("--")] if "--" in args else args
    out, png_dir = args[0], args[1]
    if command:
        shutil.rmtree(png_dir, ignore_errors=True)
        run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
        if run.returncode != 0:
            sys.exit("make-icon: %s failed (exit %d): %s" % (" ".join(command), run.returncode, run.stderr.strip()))
    found = {}
    if os.path.isdir(png_dir):
        for name in os.listdir(png_dir):
            m = re.fullmatch(r"whirlwood-(\d+)\.png", name)
            if m and 16 <= int(m.group(1)) <= 256:
                found[int(m.group(1))] = os.path.join(png_dir, name)
    if not found:
        sys.exit("make-icon: no whirlwood-<N>.png of 16 to 256 pixels in %s" % png_dir)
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
