#!/usr/bin/env python3
"""Fails when an #include goes against the layers of docs/architecture.md.

    tools/check-layers.py [ROOT]

Reads every header and source under ROOT (the checkout by default), finds the layer of the
file and of each quoted include, and prints one line per include the table below does not
allow, naming the file, the line and the two layers. It also checks that the tests mirror
the source folders: tests/<folder>/<Unit>Test.cpp sits in the folder of <Unit>.h (game/
dropped: tests/play for game/play). Exit status 1 when there is any problem.

A path belongs to the layer of its longest matching prefix, so a single file can sit
apart from its folder (the scene's value headers, which every part of the game reads).
"""
import os
import re
import sys

# (prefix, layer). The longest prefix that matches a path names its layer.
LAYERS = [
    ("engine/", "engine"),
    ("backend/posix/", "backend/posix"),
    # The file store's layer holds the Windows store too, and the header naming the one built.
    ("backend/win32/", "backend/posix"),
    ("backend/NativeFileStore.h", "backend/posix"),
    ("backend/headless/", "backend/headless"),
    ("backend/sdl/", "backend/sdl"),
    ("backend/web/", "backend/web"),
    ("game/data/", "data"),
    ("game/audio/", "audio"),
    ("game/art/", "art"),
    ("game/target/", "target"),
    ("game/play/", "play"),
    ("game/screens/", "views"),
    ("game/rewards/", "views"),
    ("game/shop/", "views"),
    ("game/scene/", "scene"),
    # Plain values with units; they include only the engine and anything in the game reads them.
    ("game/scene/SceneTuning.h", "scene values"),
    ("game/scene/UiStyle.h", "scene values"),
    ("app/", "app"),
    ("web/", "web"),
]

# What each layer may include besides itself.
ALLOWED = {
    "engine": set(),
    "backend/posix": {"engine"},
    "backend/headless": {"engine", "backend/posix"},
    "backend/sdl": {"engine", "backend/posix"},
    "backend/web": {"engine", "backend/posix", "backend/sdl"},
    "scene values": {"engine"},
    "data": {"engine"},
    "art": {"engine"},
    "audio": {"engine", "data"},
    "target": {"engine", "data", "scene values"},
    "play": {"engine", "data", "target", "audio", "art", "scene values"},
    "views": {"engine", "data", "target", "play", "audio", "art", "scene values"},
    "scene": {"engine", "data", "target", "play", "views", "audio", "art", "scene values"},
    "app": {"engine", "backend/posix", "backend/headless", "backend/sdl", "backend/web", "data", "target",
            "play", "views", "audio", "art", "scene values", "scene"},
    "web": {"engine", "backend/posix", "backend/headless", "backend/sdl", "backend/web", "data", "target",
            "play", "views", "audio", "art", "scene values", "scene", "app"},
}

# Platform libraries' headers, and the only layers that may include them.
PLATFORM_HEADERS = [
    (re.compile(r"<(SDL[^>]*|png\.h|fontconfig/[^>]*)>"), {"backend/sdl", "backend/web", "web"}),
    (re.compile(r"<emscripten[^>]*>"), {"backend/posix", "backend/sdl", "backend/web", "web"}),
]

# The game's folders touch the disk only through the engine's file store (engine/FileStore.h:
# whole-file writes, FIFOs never opened, a failing disk for the tests), so the streams that
# open files directly are refused there.
GAME_LAYERS = {"data", "audio", "art", "target", "play", "views", "scene", "scene values"}
RAW_FILE_HEADERS = re.compile(r"<fstream>")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"][^>"]+[>"])')
SOURCE_DIRS = ["engine", "backend", "game", "app", "web"]
SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def layer_of(path):
    best = None
    for prefix, layer in LAYERS:
        if path.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, layer)
    return best[1] if best else None


def check_file(root, rel):
    problems = []
    here = layer_of(rel)
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            if target.startswith("<"):
                if RAW_FILE_HEADERS.match(target) and here in GAME_LAYERS:
                    problems.append(f"{rel}:{number}: {here} opens files itself ({target}); "
                                    "the game reads and writes through engine::FileStore")
                for pattern, layers in PLATFORM_HEADERS:
                    if pattern.match(target) and here not in layers:
                        problems.append(f"{rel}:{number}: {here} includes the platform header {target}")
                continue
            name = target[1:-1]
            # A bare name is a neighbour in the same folder.
            if not os.path.exists(os.path.join(root, name)):
                name = os.path.normpath(os.path.join(os.path.dirname(rel), name))
            there = layer_of(name)
            if there is None or there == here:
                continue
            if there not in ALLOWED.get(here, set()):
                problems.append(f"{rel}:{number}: {here} must not include {there} ({name})")
    return problems


def misplaced_tests(root):
    """Tests named after a unit whose header lives in another folder."""
    headers = {}
    for top in SOURCE_DIRS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in files:
                if file.endswith(".h"):
                    rel = os.path.relpath(folder, root).replace(os.sep, "/")
                    headers.setdefault(file[:-2], set()).add(rel[len("game/"):] if rel.startswith("game/") else rel)
    problems = []
    for folder, _, files in os.walk(os.path.join(root, "tests")):
        rel = os.path.relpath(folder, os.path.join(root, "tests")).replace(os.sep, "/")
        for file in sorted(files):
            if not file.endswith("Test.cpp"):
                continue
            homes = headers.get(file[: -len("Test.cpp")], set())
            if homes and rel not in homes:
                problems.append(f"tests/{rel}/{file}: tests a unit of {' or '.join(sorted(homes))}; "
                                f"it belongs in tests/{sorted(homes)[0]}")
    return problems


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    checked = 0
    for top in SOURCE_DIRS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if not file.endswith(SUFFIXES):
                    continue
                rel = os.path.relpath(os.path.join(folder, file), root).replace(os.sep, "/")
                if layer_of(rel) is None:
                    continue
                checked += 1
                problems.extend(check_file(root, rel))
    problems.extend(misplaced_tests(root))
    for p in sorted(problems):
        print(p)
    if checked == 0:
        print(f"check-layers: no sources under {root}")
        return 1
    if problems:
        print(f"check-layers: {len(problems)} problems with the layers (docs/architecture.md)")
        return 1
    print(f"check-layers: {checked} files keep to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
