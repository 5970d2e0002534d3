#!/usr/bin/env python3
"""Size and speed of the browser build, printed next to their goals.

    python3 web/measure.py [WEB_BUILD] [DESKTOP_GAME]     (defaults: build/web, build/release/whirlwood)

- download: everything the page loads, gzip-compressed, at most 3 MB;
- first frame: from navigation to the first picture in headless Chromium, at most 1.5 s
  (the median of a few fresh loads);
- tick cost: the mean real time of one game tick in the browser page, at most 1.5 x the
  desktop build's; both play the same planned presses for the same number of ticks. The
  page's figure is a returning visit's (see browser_numbers); a first visit's is printed
  beside it. A shared machine runs the same code at times half again as slow (a busy
  neighbour on the core), so the page's batches and the desktop runs take turns, and
  each side's best is compared (noise only ever adds time); the medians are printed too.
Exits 1 when a goal is missed.
"""
import gzip
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "test"))
import browser_test  # noqa: E402
import cdp  # noqa: E402
import serve  # noqa: E402

PAGE_FILES = ["whirlwood.html", "whirlwood.js", "whirlwood.wasm", "whirlwood.data"]
LOADS = 5
ROUNDS = 9
BENCH_TICKS = 3000


def download_bytes(folder):
    total = 0
    for name in PAGE_FILES:
        with open(os.path.join(folder, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total


def presses():
    with open(os.path.join(HERE, "test", "presses.txt")) as f:
        return f.read().strip()


def bench_ticks(page):
    """The headless runs' ticks and presses, run at once inside the page (the page's clock
    is too coarse to time single ticks); the headless runs press the play button at tick
    30, this one has just pressed it."""
    browser_test.wait_trace(page, "t.screen == 'Home'", 30, "the home screen")
    browser_test.click(page, *browser_test.button_point(page, "btnPlay"))
    browser_test.wait_trace(page, "t.gameStatus == 'Play'", 10, "a run")
    throws = ",".join(str(int(t) - 30) for t in presses().split(","))
    return page.evaluate("whirlwoodBenchTicks('%s', %d)" % (throws, BENCH_TICKS - 30))


def headless_tick_ms(command):
    """Mean real time of a headless tick of play (the game's own --tick-cost)."""
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run(command + ["--headless", "--ticks", str(BENCH_TICKS), "--seed", "3",
                                        "--data-dir", data, "--tap", "30:btnPlay", "--press", presses(), "--tick-cost"],
                             check=True, text=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    return float(out.split("tick cost:")[1].split()[0])


def tick_numbers(folder, desktop):
    """First-frame times of fresh loads; the tick cost of the planned play in the page on a
    first visit, then on visits after it (the browser keeps the optimised code), each
    followed by a desktop run of the same play."""
    server, port = serve.start(folder)
    url = "http://127.0.0.1:%d/whirlwood.html?seed=3" % port
    firsts, first_visit, returning, native = [], None, [], []
    try:
        for load in range(LOADS):
            with cdp.Chromium(browser_test.WIDTH, browser_test.HEIGHT) as browser:
                page = browser.page()
                page.call("Page.navigate", url=url)
                firsts.append(page.wait_for("window.whirlwoodFirstFrameMs && whirlwoodFirstFrameMs() > 0 && "
                                            "whirlwoodFirstFrameMs()", 30, "the first frame"))
                if load == LOADS - 1:
                    # A first visit runs the batch on the browser's baseline compiler: the
                    # 3000 ticks take some 30 ms, too short for the optimising compiler to
                    # take over, which it does within a few seconds of real play. The
                    # browser keeps the optimised code for the next visit, so the batch
                    # on a reload is what a run costs once the page has warmed up.
                    first_visit = bench_ticks(page)
                    for _ in range(ROUNDS):
                        page.call("Page.navigate", url=url)
                        page.wait_for("window.whirlwoodFirstFrameMs && whirlwoodFirstFrameMs() > 0", 30,
                                      "the first frame")
                        returning.append(bench_ticks(page))
                        native.append(headless_tick_ms([desktop]))
    finally:
        server.shutdown()
    return statistics.median(firsts), first_visit, returning, native


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "web")
    desktop = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "build", "release", "whirlwood")
    ok = True

    def report(name, value, goal, unit, fmt="%.2f"):
        nonlocal ok
        met = value <= goal
        ok = ok and met
        print(("%-34s " + fmt + " %s   (goal at most " + fmt + " %s)  %s") % (name, value, unit, goal, unit,
                                                                         "ok" if met else "MISSED"))

    size = download_bytes(folder)
    report("download, gzip", size / 1e6, 3.0, "MB")
    first, first_visit_tick, returning, native = tick_numbers(folder, desktop)
    report("first frame in headless Chromium", first / 1000.0, 1.5, "s")
    browser_tick, native_tick = min(returning), min(native)
    node_tick = min(headless_tick_ms(["node", os.path.join(folder, "whirlwood-node.js")]) for _ in range(3))
    print("%-34s %.4f ms  (best of %d; median %.4f)" % ("desktop tick (headless)", native_tick, len(native),
                                                       statistics.median(native)))
    print("%-34s %.4f ms  (best of %d; median %.4f; a returning visit: the page's code optimised)" %
          ("browser tick", browser_tick, len(returning), statistics.median(returning)))
    report("browser tick / desktop tick", browser_tick / native_tick, 1.5, "x")
    print("%-34s %.2f x  (the medians')" % ("", statistics.median(returning) / statistics.median(native)))
    print("%-34s %.4f ms  (%.2f x desktop; its first visit: the baseline compiler's code)" %
          ("browser tick, first visit", first_visit_tick, first_visit_tick / native_tick))
    print("%-34s %.4f ms  (%.2f x desktop)" % ("node tick (headless)", node_tick, node_tick / native_tick))
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
