#!/usr/bin/env python3
"""A run's file dropped on the page is watched there, as a friend who was sent one would.

The desktop build plays a few runs headless and keeps their replays; the page, in a real
headless Chromium, gets the best one dropped on it and plays it: a new game that throws
on its own (the recorded throws) without a press from the page.
Usage: drop_test.py DESKTOP_WHIRLWOOD WEB_BUILD_FOLDER
"""
import base64
import glob
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import cdp  # noqa: E402
import serve  # noqa: E402


def make_run(desktop, folder):
    # Space throws in a run and presses what the end offers.
    keys = ",".join("%d:Space" % t for t in range(60, 1400, 13))
    subprocess.run([desktop, "--headless", "--data-dir", folder, "--ticks", "1400", "--tap", "30:btnPlay",
                    "--key", keys], check=True, capture_output=True)
    runs = sorted(glob.glob(os.path.join(folder, "records", "*.wwrun")))
    assert runs, "the desktop kept no run"
    with open(runs[0], "rb") as f:
        return os.path.basename(runs[0]), f.read()


DROP = """(function (name, data) {
  var bytes = Uint8Array.from(atob(data), function (c) { return c.charCodeAt(0); });
  var dt = new DataTransfer();
  dt.items.add(new File([bytes], name));
  window.dispatchEvent(new DragEvent('drop', {dataTransfer: dt, bubbles: true, cancelable: true}));
  return true;
})(%s, %s)"""


def main():
    desktop, folder = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as tmp:
        name, data = make_run(desktop, os.path.join(tmp, "data"))
    server, port = serve.start(folder)
    try:
        with cdp.Chromium(450, 800) as browser:
            page = browser.page()
            page.call("Page.navigate", url="http://127.0.0.1:%d/whirlwood.html?seed=3" % port)
            page.wait_for("(function(){ try { return JSON.parse(whirlwoodTrace()).screen == 'Home'; }"
                          " catch (e) { return false; } })()", 30, "the home screen")
            page.evaluate(DROP % (json.dumps(name), json.dumps(base64.b64encode(data).decode())))
            # Nobody presses on the page: a run that plays and scores is the dropped one.
            page.wait_for("(function(){ var t = JSON.parse(whirlwoodTrace());"
                          " return t.gameStatus == 'Play' && t.score > 0; })()", 20, "the dropped run to play")
            print("watching %s in the page" % name)
    except (AssertionError, cdp.ProtocolError, subprocess.CalledProcessError) as e:
        print("FAIL: %s" % e)
        return 1
    finally:
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
