#!/usr/bin/env python3
"""The browser build played in a real headless Chromium, as a player would.

Serves the build on 127.0.0.1, opens the page at a phone's 450 x 800, starts a run from
the home screen with a click, throws knives with taps, checks that the page shows a real
picture of the game, reloads and finds the apples kept.
Usage: browser_test.py WEB_BUILD_FOLDER
"""
import base64
import json
import os
import sys
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import cdp  # noqa: E402
import serve  # noqa: E402

WIDTH, HEIGHT = 450, 800
CANVAS_SCALE = WIDTH / 720.0      # the 720 x 1280 canvas fills the 450 x 800 page exactly
THROW_POINT = (WIDTH // 2, 620)   # the lower half, where a player throws from


def trace(page):
    return json.loads(page.evaluate("whirlwoodTrace()"))


def wait_trace(page, condition, timeout, what):
    # Until the page has loaded there is no whirlwoodTrace; that is "not yet".
    page.wait_for("(function(){ try { var t = JSON.parse(whirlwoodTrace()); return !!t && (%s); }"
                  " catch (e) { return false; } })()" % condition, timeout, what)
    return trace(page)


def button_point(page, name):
    """Page pixels of the centre of the button `name`, once it is pressable and still
    (screens slide their buttons in)."""
    find = "JSON.parse(whirlwoodButtons()).filter(function (b) { return b.name == '%s'; })[0]" % name
    last, deadline = None, time.monotonic() + 10
    while True:
        found = page.wait_for(find, 10, "the button " + name)
        if found == last:
            return WIDTH / 2 + found["x"] * CANVAS_SCALE, HEIGHT / 2 - found["y"] * CANVAS_SCALE
        if time.monotonic() > deadline:
            raise cdp.ProtocolError("the button %s never came to rest" % name)
        last = found
        time.sleep(0.15)


def click(page, x, y):
    for kind in ("mousePressed", "mouseReleased"):
        page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)


def tap(page, x, y):
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


HIDE_PAGE = """(function (hidden) {
  // What the browser does when the tab goes to the background or comes back.
  if (hidden) {
    Object.defineProperty(document, 'hidden', {configurable: true, get: function () { return true; }});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: function () { return 'hidden'; }});
  } else {
    delete document.hidden;
    delete document.visibilityState;
  }
  document.dispatchEvent(new Event('visibilitychange'));
})(%s)"""


def check_hidden_page_holds_still(page):
    page.evaluate(HIDE_PAGE % "true")
    held = trace(page)["tick"]
    time.sleep(0.5)
    assert trace(page)["tick"] == held, "the game ran on in a hidden page"
    page.evaluate(HIDE_PAGE % "false")
    wait_trace(page, "t.tick > %d" % held, 5, "the game to go on when the page is shown again")
    later = trace(page)["tick"]
    # Back in front the time away is not owed as a burst of ticks.
    assert later - held < 30, "the game caught up %d ticks after the page came back" % (later - held)


def check_damaged_save_recovered(page):
    """A stored save cut short is moved aside and its previous copy restored, as on the desktop."""
    folder = "/whirlwood"
    backup = page.evaluate("JSON.parse(FS.readFile('%s/iventory.fun.bak', {encoding: 'utf8'})).countApple" % folder)
    page.evaluate("FS.writeFile('%s/iventory.fun', '{\"type\":\"SaveIventory\",\"countAp'); "
                  "Module.whirlwoodPersist()" % folder)
    page.wait_for("whirlwoodSavesStored()", 10, "the damaged file to be stored")
    page.call("Page.reload", ignoreCache=True)
    page.wait_for("window.whirlwoodTrace && whirlwoodTrace() !== 'null'", 30, "the page to come back")
    t = wait_trace(page, "t.screen == 'Home'", 30, "the home screen after a damaged save")
    assert t["apples"] == backup, "apples %d after a damaged save, the previous copy holds %d" % (t["apples"], backup)
    assert page.evaluate("FS.analyzePath('%s/iventory.fun.corrupt').exists" % folder), \
        "the damaged save was not kept aside as iventory.fun.corrupt"
    print("a damaged save: moved aside, %d apples from its previous copy" % backup)


def decode_png(data):
    """Width, height and RGBA rows of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = int.from_bytes(data[pos:pos + 4], "big"), data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = body[0:4], body[4:8], body[8], body[9]
            width, height = int.from_bytes(width, "big"), int.from_bytes(height, "big")
            assert depth == 8 and colour in (2, 6), "unexpected PNG format"
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def check_picture(page, path):
    shot = base64.b64decode(page.call("Page.captureScreenshot", format="png")["data"])
    with open(path, "wb") as f:
        f.write(shot)
    width, height, channels, rows = decode_png(shot)
    assert (width, height) == (WIDTH, HEIGHT), "screenshot is %d x %d" % (width, height)
    colours, bright = set(), 0
    for row in rows[::4]:
        for x in range(0, width * channels, channels * 4):
            px = row[x:x + 3]
            colours.add(bytes(v >> 3 for v in px))
            bright += sum(px) > 450
    # A blank, one-colour or black canvas has a handful of colours; the game's wooden
    # target, knives and text have hundreds, and some light ones.
    assert len(colours) > 150, "the picture has only %d colours (saved as %s)" % (len(colours), path)
    assert bright > 20, "the picture has almost no light pixels (saved as %s)" % path


def main():
    folder = sys.argv[1]
    shots = os.environ.get("WHIRLWOOD_SHOTS", folder)
    server, port = serve.start(folder)
    url = "http://127.0.0.1:%d/whirlwood.html?seed=3" % port
    try:
        with cdp.Chromium(WIDTH, HEIGHT) as browser:
            page = browser.page()
            page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
            page.call("Page.navigate", url=url)
            wait_trace(page, "t.screen == 'Home'", 30, "the home screen")

            # Browsers start sound only after a gesture; the first click must start it.
            audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
            assert page.evaluate(audio) != "none", "the game opened no audio output"
            click(page, *button_point(page, "btnPlay"))
            t = wait_trace(page, "t.gameStatus == 'Play' && t.countKnifeNextStage > 0", 10, "a run to start")
            page.wait_for("(%s) == 'running'" % audio, 5, "the sound to start after the first click")
            print("run started at tick %d with %d knives" % (t["tick"], t["countKnifeNextStage"]))

            # Throws until the first apples are cut (each stage's rim carries apples).
            first_score, taps = t["score"], 0
            while trace(page)["apples"] == 0 and taps < 80:
                t = trace(page)
                if t["gameStatus"] != "Play":
                    # A throw met a stuck knife: let the revive offer run out, play again.
                    if "btnRestart" in t.get("buttons", []):
                        click(page, *button_point(page, "btnRestart"))
                    first_score = 0
                    time.sleep(0.5)
                    continue
                score = t["score"]
                tap(page, *THROW_POINT)
                taps += 1
                # The next knife only once this one has landed (or failed): taps bunched
                # together by a slow machine's frames would throw two knives into each other.
                deadline = time.monotonic() + 3
                while time.monotonic() < deadline:
                    now = trace(page)
                    if now["score"] != score or now["gameStatus"] != "Play":
                        break
                    time.sleep(0.05)
                time.sleep(0.2)
            t = trace(page)
            assert t["score"] > first_score, "taps threw no knife: %s" % t
            assert t["apples"] > 0, "no apple cut after %d throws: %s" % (taps, t)
            print("after %d taps: score %d, apples %d, stage %d" % (taps, t["score"], t["apples"], t["stage"]))
            check_picture(page, os.path.join(shots, "browser-test-play.png"))
            check_hidden_page_holds_still(page)

            apples = t["apples"]
            page.wait_for("whirlwoodSavesStored()", 10, "the saves to be stored")
            page.call("Page.reload", ignoreCache=True)
            page.wait_for("window.whirlwoodTrace && whirlwoodTrace() !== 'null'", 30, "the page to come back")
            t = wait_trace(page, "t.screen == 'Home'", 30, "the home screen after the reload")
            assert t["apples"] >= apples, "the reload lost apples: %d before, %d after" % (apples, t["apples"])
            print("after the reload: %d apples" % t["apples"])
            check_picture(page, os.path.join(shots, "browser-test-home.png"))
            check_damaged_save_recovered(page)
            errors = [e for e in page.events if e["method"] == "Runtime.exceptionThrown"]
            assert not errors, "the page threw: %s" % errors[0]["params"]["exceptionDetails"]
    finally:
        server.shutdown()
    print("browser test passed")


if __name__ == "__main__":
    try:
        main()
    except (AssertionError, cdp.ProtocolError) as e:
        sys.exit("FAIL: %s" % e)
