#!/usr/bin/env python3
"""The node build of the game plays exactly like the desktop build.

Both builds run the same seed and presses headless for several thousand ticks (stages
cleared, a boss beaten, a miss and the end screen) and must write the same trace, line
for line. Usage: same_trace_test.py DESKTOP_GAME NODE_GAME_JS CONTENT_DIR
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

SEED = 3
TICKS = 4200
HERE = os.path.dirname(os.path.abspath(__file__))


def presses():
    with open(os.path.join(HERE, "presses.txt")) as f:
        planned = [int(t) for t in f.read().strip().split(",")]
    # Past the planned run, throws every 20 ticks: a miss ends the run sooner or later
    # and the end screen and what follows are compared too.
    return planned + list(range(planned[-1] + 20, TICKS, 20))


def play(command, work, content):
    # The same data folder path for both, so that log lines naming it agree.
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    trace = os.path.join(work, "trace.jsonl")
    args = command + ["--headless", "--ticks", str(TICKS), "--seed", str(SEED), "--data-dir", data,
                      "--content", content, "--trace", trace, "--tap", "30:btnPlay",
                      "--press", ",".join(map(str, presses()))]
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        sys.exit("FAIL: %s exited with %d:\n%s" % (" ".join(command), done.returncode, done.stdout[-2000:]))
    with open(trace) as f:
        return f.read().splitlines()


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            jx, jy = json.loads(x), json.loads(y)
            fields = sorted(k for k in set(jx) | set(jy) if jx.get(k) != jy.get(k))
            return "tick %s differs in %s:\n  desktop %s\n  node    %s" % (
                jx.get("tick"), ", ".join(fields), {k: jx.get(k) for k in fields}, {k: jy.get(k) for k in fields})
    if len(a) != len(b):
        return "the desktop trace has %d lines, the node trace %d" % (len(a), len(b))
    return None


def main():
    desktop, node_js, content = sys.argv[1:4]
    node = shutil.which("node") or shutil.which("nodejs") or sys.exit("FAIL: node not found")
    command = [node]
    # Timed sequences need WebAssembly tail calls, on by default from node 20 on.
    major = int(subprocess.run([node, "--version"], stdout=subprocess.PIPE, text=True).stdout.strip("v\n").split(".")[0])
    if major < 20:
        command.append("--experimental-wasm-return-call")
    with tempfile.TemporaryDirectory() as work:
        a = play([desktop], work, content)
        b = play(command + [node_js], work, content)
    problem = first_difference(a, b)
    if problem:
        sys.exit("FAIL: the node build played differently: " + problem)

    # The run must have covered what it is meant to: throws, stage changes, a boss.
    trace = [json.loads(line) for line in a]
    stages = {j.get("stage") for j in trace if j.get("gameStatus") == "Play"}
    throws = sum(1 for p, q in zip(trace, trace[1:])
                 if q.get("countKnifeNextStage", 0) == p.get("countKnifeNextStage", 0) - 1)
    boss = any(str(j.get("caption", "")).startswith("BOSS ") for j in trace)
    ended = any(j.get("gameStatus") == "EndGame" for j in trace)
    if len(trace) != TICKS or len(stages) < 6 or throws < 60 or not boss or not ended:
        sys.exit("FAIL: the replay no longer covers enough (%d ticks, stages %s, %d throws, boss %s, miss %s); "
                 "plan again with web/test/plan_presses.py" % (len(trace), sorted(stages), throws, boss, ended))
    print("same trace for %d ticks: %d stages, %d knives stuck, a boss, a miss" % (len(trace), len(stages), throws))


if __name__ == "__main__":
    main()
