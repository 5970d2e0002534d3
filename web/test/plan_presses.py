#!/usr/bin/env python3
"""Finds a press schedule that plays the first stages through a boss without a miss.

The trace comparison between the desktop and node builds replays this schedule; it must
throw many knives, change stages and beat a boss. Run it again when the stage table or
the rotation patterns change:

    web/test/plan_presses.py build/release/whirlwood > web/test/presses.txt

It plays greedily with the desktop build: each next press is the earliest (after a
short gap) that does not end the run within the following second.
"""
import json
import os
import subprocess
import sys
import tempfile

SEED = 3
START = ["--tap", "30:btnPlay"]  # the home screen's play button starts the run
LOOKAHEAD_TICKS = 70
GAPS = list(range(14, 90, 3))


def run(game, presses, ticks, content):
    with tempfile.TemporaryDirectory() as data:
        trace = os.path.join(data, "trace.jsonl")
        args = [game, "--headless", "--ticks", str(ticks), "--seed", str(SEED), "--data-dir",
                os.path.join(data, "d"), "--content", content, "--trace", trace] + START
        if presses:
            args += ["--press", ",".join(map(str, presses))]
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(trace) as f:
            return [json.loads(line) for line in f]


def main():
    game = sys.argv[1]
    content = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    want_stage = int(os.environ.get("PLAN_STAGES", "7"))
    presses = []
    while True:
        start = presses[-1] if presses else 46
        for gap in GAPS:
            t = start + gap
            trace = run(game, presses + [t], t + LOOKAHEAD_TICKS, content)
            if all(j.get("gameStatus") != "EndGame" for j in trace):
                presses.append(t)
                break
        else:
            sys.exit("plan_presses: no safe press after tick %d" % start)
        stage = trace[-1].get("stage", 0)
        print("press %d at tick %d, stage %d" % (len(presses), t, stage), file=sys.stderr)
        if stage >= want_stage:
            break
    print(",".join(map(str, presses)))


if __name__ == "__main__":
    main()
