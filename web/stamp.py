#!/usr/bin/env python3
"""Finishes a built page folder for hosting: the offline worker with this version's file
list, the manifest, the icons and whirlwood-files.json (each file's size, for the
loading bar, and the version).

    python3 web/stamp.py BUILD_FOLDER [ICONS_FOLDER]

ICONS_FOLDER holds whirlwood-<N>.png as `whirlwood-content icons DIR` writes them; without
one the icons are drawn here, a stand-in until that command is part of the build.
"""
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


def icon_pixel(x, y, size):
    """A log's end with its rings on the page's dark ground, a knife stuck in from below."""
    u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
    r = math.hypot(u, v)
    if abs(u) < 0.07 and 0.25 < v < 0.95:
        return (0xd8, 0xdc, 0xe4, 255) if v < 0.62 else (0x5a, 0x33, 0x1c, 255)
    if r < 0.72:
        ring = 0.5 + 0.5 * math.cos(r * 38)
        return (int(0xc0 - 0x28 * ring), int(0x86 - 0x1c * ring), int(0x4e - 0x14 * ring), 255)
    if r < 0.8:
        return (0x6b, 0x42, 0x26, 255)
    return (0x1b, 0x14, 0x10, 255)


def main():
    folder = sys.argv[1]
    icons = sys.argv[2] if len(sys.argv) > 2 else ""
    for size in ICON_SIZES:
        name = "whirlwood-%d.png" % size
        given = os.path.join(icons, name) if icons else ""
        if given and os.path.exists(given):
            shutil.copyfile(given, os.path.join(folder, name))
        else:
            with open(os.path.join(folder, name), "wb") as f:
                f.write(png(size, icon_pixel))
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
