#!/usr/bin/env python3
"""Finishes a built page folder for hosting: the offline worker with this version's file
list, the manifest, the icons and whirlwood-files.json (each file's size, for the
loading bar, and the version).

    python3 web/stamp.py BUILD_FOLDER [--art ICON.rgba] [--icons ICONS_FOLDER]

ICONS_FOLDER holds whirlwood-<N>.png as `whirlwood-content icons DIR` writes them. Until
that command is part of the build, the icons are made from ICON.rgba, the 512 x 512 icon
that web/icons/whirlwood-icon-art.cpp paints from the game's art, scaled down here.
"""
import argparse
import hashlib
import json
import math
import os
import shutil
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = ["whirlwood.html", "whirlwood.js", "whirlwood.wasm", "whirlwood.data"]
ICON_SIZES = [16, 32, 192, 512]


def png(size, pixel):
    """An RGBA PNG of size x size from pixel(x, y, size)."""
    raw = bytearray()
    for y in range(size):
        raw.append(0)
        for x in range(size):
            raw += bytes(pixel(x, y, size))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


ART_SIZE = 512


def scaled(rgba, size):
    """pixel(x, y, size) of the ART_SIZE square RGBA picture averaged down to size."""
    step = ART_SIZE / size
    def pixel(x, y, _size):
        x0, x1 = int(x * step), max(int(x * step) + 1, int((x + 1) * step))
        y0, y1 = int(y * step), max(int(y * step) + 1, int((y + 1) * step))
        total, count = [0, 0, 0, 0], (x1 - x0) * (y1 - y0)
        for sy in range(y0, y1):
            row = sy * ART_SIZE * 4
            for sx in range(x0, x1):
                i = row + sx * 4
                for c in range(4):
                    total[c] += rgba[i + c]
        return tuple((t + count // 2) // count for t in total)
    return pixel


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--art", default="")
    parser.add_argument("--icons", default="")
    args = parser.parse_args()
    folder = args.folder
    art = None
    for size in ICON_SIZES:
        name = "whirlwood-%d.png" % size
        given = os.path.join(args.icons, name) if args.icons else ""
        if given and os.path.exists(given):
            shutil.copyfile(given, os.path.join(folder, name))
            continue
        if art is None:
            with open(args.art, "rb") as f:
                art = f.read()
            if len(art) != ART_SIZE * ART_SIZE * 4:
                sys.exit("stamp: %s is not a %d x %d RGBA picture" % (args.art, ART_SIZE, ART_SIZE))
        with open(os.path.join(folder, name), "wb") as f:
            f.write(png(size, scaled(art, size)))
    shutil.copyfile(os.path.join(HERE, "site", "whirlwood.webmanifest"), os.path.join(folder, "whirlwood.webmanifest"))
    kept = GAME + ["whirlwood.webmanifest"] + ["whirlwood-%d.png" % s for s in ICON_SIZES]
    digest = hashlib.sha256()
    sizes = {}
    for name in kept:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        digest.update(name.encode() + b"\0" + data)
        sizes[name] = len(data)
    version = digest.hexdigest()[:16]
    with open(os.path.join(folder, "whirlwood-files.json"), "w") as f:
        json.dump({"version": version, "sizes": sizes}, f, indent=1, sort_keys=True)
    with open(os.path.join(HERE, "site", "whirlwood-sw.js")) as f:
        worker = f.read()
    worker = worker.replace("'@VERSION@'", json.dumps(version)).replace("@FILES@", json.dumps(kept))
    with open(os.path.join(folder, "whirlwood-sw.js"), "w") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
