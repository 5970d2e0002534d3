#!/usr/bin/env python3
"""The Windows build of the game plays exactly like the native build.

Both run headless on the same seed and presses for 4,200 ticks (stages cleared, a boss
beaten, a miss and the end screen), and once more with the bot playing; the traces must
agree line for line and the save files byte for byte. The Windows build runs under Wine.
Usage: same_trace_test.py NATIVE_GAME WINDOWS_GAME_EXE CONTENT_DIR WINE WINEPREFIX
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

TICKS = 4200
PRESSES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "test", "presses.txt")


def presses():
    with open(PRESSES) as f:
        planned = [int(t) for t in f.read().strip().split(",")]
    # Past the planned run, throws every 20 ticks: a miss ends the run sooner or later.
    return planned + list(range(planned[-1] + 20, TICKS, 20))


RUNS = {
    "presses": ["--seed", "3", "--tap", "30:btnPlay", "--press", ",".join(map(str, presses()))],
    "bot": ["--seed", "5", "--autoplay"],
}


def play(command, work, run):
    # The same data folder path for both (Wine reaches it through its Z: drive), so that
    # log lines naming it agree.
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    trace = os.path.join(work, "trace.jsonl")
    args = command + ["--headless", "--ticks", str(TICKS), "--data-dir", data, "--content", CONTENT,
                      "--trace", trace] + RUNS[run]
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        sys.exit("FAIL: %s exited with %d:\n%s" % (command[-1], done.returncode, done.stdout[-2000:].decode(errors="replace")))
    with open(trace, "rb") as f:
        lines = f.read().split(b"\n")
    # Every file the run left, folders too (records/ keeps the best runs' replays).
    saves = {}
    for folder, _, files in os.walk(data):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                saves[os.path.relpath(path, data).replace(os.sep, "/")] = f.read()
    return lines, saves


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            if b"\r" in y and x == y.replace(b"\r", b""):
                return "line %d ends in CRLF on Windows" % (i + 1)
            jx, jy = json.loads(x), json.loads(y)
            fields = sorted(k for k in set(jx) | set(jy) if jx.get(k) != jy.get(k))
            return "tick %s differs in %s:\n  native  %s\n  windows %s" % (
                jx.get("tick"), ", ".join(fields), {k: jx.get(k) for k in fields}, {k: jy.get(k) for k in fields})
    if len(a) != len(b):
        return "the native trace has %d lines, the Windows trace %d" % (len(a), len(b))
    return None


def main():
    global CONTENT
    native, exe, CONTENT, wine, prefix = sys.argv[1:6]
    os.environ.update(WINEPREFIX=os.path.abspath(prefix), WINEDEBUG="-all")
    for run in RUNS:
        with tempfile.TemporaryDirectory() as work:
            a, saves_a = play([native], work, run)
            b, saves_b = play([wine, exe], work, run)
        problem = first_difference(a, b)
        if problem:
            sys.exit("FAIL (%s): the Windows build played differently: %s" % (run, problem))
        if saves_a != saves_b:
            differ = sorted(n for n in set(saves_a) | set(saves_b) if saves_a.get(n) != saves_b.get(n))
            sys.exit("FAIL (%s): the save files differ: %s" % (run, ", ".join(differ)))
        trace = [json.loads(line) for line in a if line]
        stages = {j.get("stage") for j in trace if j.get("gameStatus") == "Play"}
        if len(trace) != TICKS or len(stages) < 3:
            sys.exit("FAIL (%s): the run no longer covers enough (%d ticks, stages %s)" % (run, len(trace), sorted(stages)))
        print("%s: same trace for %d ticks (%d stages) and the same %d save files" % (run, len(trace), len(stages), len(saves_a)))


if __name__ == "__main__":
    main()
