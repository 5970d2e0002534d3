#!/usr/bin/env python3
"""The browser build played in a real headless Chromium, as a player would.

Serves the build on 127.0.0.1, opens the page at a phone's 450 x 800 with a gamepad
plugged in, moves the focus and opens the knife shop with the pad, turns a shop page by a
mouse drag and back by a touch drag, starts a run from the home screen with a click,
throws a knife with the pad and more with taps, checks that the page shows a real picture
of the game, in and out of fullscreen, reloads and finds the apples kept.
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
    # The pointer goes there first, as a real mouse does: the game knows where a button
    # went down from the moves before it.
    page.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
    for kind in ("mousePressed", "mouseReleased"):
        page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)


def tap(page, x, y):
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def drag(page, start, end, touch, steps=8):
    """A horizontal swipe from start to end, a step every frame or so."""
    points = [(start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps)
              for i in range(steps + 1)]
    if touch:
        page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": start[0], "y": start[1]}])
        for x, y in points[1:]:
            time.sleep(0.02)
            page.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y}])
        page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        return
    page.call("Input.dispatchMouseEvent", type="mouseMoved", x=start[0], y=start[1])
    page.call("Input.dispatchMouseEvent", type="mousePressed", x=start[0], y=start[1], button="left", clickCount=1)
    for x, y in points[1:]:
        time.sleep(0.02)
        page.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="left", buttons=1)
    page.call("Input.dispatchMouseEvent", type="mouseReleased", x=end[0], y=end[1], button="left", clickCount=1)


ALT = 1  # the protocol's modifier bit


def key(page, name, code, key_code, with_alt=False):
    """A key held for a tenth of a second, as a finger does (a frame sees it down), with
    Alt held around it when asked."""
    def send(kind, name, code, key_code, modifiers):
        page.call("Input.dispatchKeyEvent", type=kind, key=name, code=code,
                  windowsVirtualKeyCode=key_code, modifiers=modifiers)
    modifiers = ALT if with_alt else 0
    if with_alt:
        send("rawKeyDown", "Alt", "AltLeft", 18, ALT)
    send("rawKeyDown", name, code, key_code, modifiers)
    time.sleep(0.1)
    send("keyUp", name, code, key_code, modifiers)
    if with_alt:
        send("keyUp", "Alt", "AltLeft", 18, 0)


# Headless Chromium has no gamepads; this one stands in for navigator.getGamepads() from
# before the page loads, a pad with the standard mapping that the game finds at start.
GAMEPAD = """(function () {
  var pad = {id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
             timestamp: 1, axes: [0, 0, 0, 0], buttons: []};
  for (var i = 0; i < 17; i++) pad.buttons.push({pressed: false, touched: false, value: 0});
  window.testPad = function (button, down) {
    pad.buttons[button] = {pressed: down, touched: down, value: down ? 1 : 0};
    pad.timestamp += 1;
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads',
                        {configurable: true, value: function () { return [pad]; }});
})();"""
PAD_A, PAD_B, PAD_UP, PAD_DOWN, PAD_LEFT, PAD_RIGHT = 0, 1, 12, 13, 14, 15


def pad_press(page, button):
    """Presses and lets go of a pad button; the trace once the game has seen both."""
    page.evaluate("testPad(%d, true)" % button)
    time.sleep(0.12)
    page.evaluate("testPad(%d, false)" % button)
    time.sleep(0.12)
    return trace(page)


def check_gamepad_opens_the_shop(page):
    """The d-pad moves the focus over the home screen's buttons, A presses the focused one."""
    first = pad_press(page, PAD_DOWN)["focus"]
    assert first, "the d-pad showed no focus on the home screen"
    moved = pad_press(page, PAD_RIGHT)["focus"]
    assert moved and moved != first, "the d-pad's right left the focus on %s" % first
    assert pad_press(page, PAD_LEFT)["focus"] == first, "the d-pad's left did not come back to %s" % first
    t = pad_press(page, PAD_A)
    assert (t["screen"], t["popup"]) != ("Home", "None"), "A on %s opened nothing" % first
    if t["screen"] != "Shop":
        # The layout put another button first; back home, and into the shop with a click.
        pad_press(page, PAD_B)
        wait_trace(page, "t.screen == 'Home' && t.popup == 'None'", 5, "B to go back home")
        click(page, *button_point(page, "btnShop"))
    wait_trace(page, "t.screen == 'Shop'", 5, "the knife shop")
    print("gamepad: the d-pad moved the focus from %s to %s and back, A pressed it" % (first, moved))


def check_shop_pages_turn(page):
    """A mouse drag turns the shop to its next page, a touch drag turns it back; B goes home."""
    y = HEIGHT * 0.55  # across the knife tiles
    right, left = (WIDTH * 0.8, y), (WIDTH * 0.2, y)
    button_point(page, "btnBack")  # the screen has slid in and stands still
    start = trace(page)["shopPage"]
    drag(page, right, left, touch=False)
    t = wait_trace(page, "t.shopPage == %d" % (start + 1), 5, "a mouse drag to turn the shop's page")
    drag(page, left, right, touch=True)
    t = wait_trace(page, "t.shopPage == %d" % start, 5, "a touch drag to turn the page back")
    pad_press(page, PAD_B)
    wait_trace(page, "t.screen == 'Home'", 5, "the pad's B to leave the shop")
    print("shop: page %d to %d by the mouse and back by touch" % (start, start + 1))


def check_pad_throws(page):
    t = trace(page)
    pad_press(page, PAD_A)
    t2 = wait_trace(page, "t.score != %d || t.gameStatus != 'Play'" % t["score"], 3, "the pad's A to throw")
    print("gamepad: A threw a knife (score %d)" % t2["score"])


def canvas_state(page):
    return page.evaluate("[!!document.fullscreenElement, canvas.width, canvas.height]")


def check_fullscreen(page, path):
    """F11 fills the screen with the letterboxed picture and the game goes on; Alt+Enter
    gives the page back its own size."""
    _, width, height = canvas_state(page)
    key(page, "F11", "F11", 122)
    page.wait_for("!!document.fullscreenElement", 5, "F11 to go fullscreen")
    tick = trace(page)["tick"]
    wait_trace(page, "t.tick > %d" % (tick + 10), 5, "the game to go on in fullscreen")
    full = canvas_state(page)
    # The picture keeps its proportions: bars of one colour either side of the field.
    shot = base64.b64decode(page.call("Page.captureScreenshot", format="png")["data"])
    with open(path, "wb") as f:
        f.write(shot)
    shot_width, _, channels, rows = decode_png(shot)
    for x in (2, shot_width - 3):
        edge = {bytes(row[x * channels:x * channels + 3]) for row in rows[::8]}
        assert len(edge) == 1, "no plain bar at x %d of the fullscreen picture (saved as %s)" % (x, path)
    middle = {bytes(v >> 3 for v in row[(shot_width // 2) * channels:(shot_width // 2) * channels + 3])
              for row in rows[::4]}
    assert len(middle) > 20, "the fullscreen picture has no game in it (saved as %s)" % path
    key(page, "Enter", "Enter", 13, with_alt=True)
    page.wait_for("!document.fullscreenElement", 5, "Alt+Enter to leave fullscreen")
    page.wait_for("canvas.width == %d && canvas.height == %d" % (width, height), 5, "the page's own size again")
    tick = trace(page)["tick"]
    wait_trace(page, "t.tick > %d" % (tick + 10), 5, "the game to go on after fullscreen")
    print("fullscreen: canvas %d x %d, back to %d x %d" % (full[1], full[2], width, height))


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
    warnings = [str(a.get("value")) for e in page.events if e["method"] == "Runtime.consoleAPICalled"
                and e["params"]["type"] == "warning" for a in e["params"]["args"]]
    assert any("iventory.fun" in w and "damaged" in w for w in warnings), \
        "no console warning named the damaged save: %s" % warnings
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


AUDIO = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"

# The page's clock moved on by the minutes in sessionStorage (test-clock-minutes), from
# before the page loads: a visit that comes back later.
LATER_CLOCK = """(function () {
  var minutes = +sessionStorage.getItem('test-clock-minutes') || 0;
  if (!minutes) return;
  var shift = minutes * 60000, RealDate = Date;
  function ShiftedDate() {
    if (!(this instanceof ShiftedDate)) return new RealDate(RealDate.now() + shift).toString();
    return arguments.length ? new (Function.prototype.bind.apply(RealDate, [null].concat([].slice.call(arguments))))()
                            : new RealDate(RealDate.now() + shift);
  }
  ShiftedDate.now = function () { return RealDate.now() + shift; };
  ShiftedDate.UTC = RealDate.UTC;
  ShiftedDate.parse = RealDate.parse;
  ShiftedDate.prototype = RealDate.prototype;
  window.Date = ShiftedDate;
})();"""

# Puts into IndexedDB fail as a full store's do while window.testStorageFull is true.
FULL_STORAGE = """(function () {
  var put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function () {
    if (window.testStorageFull) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    return put.apply(this, arguments);
  };
})();"""

NO_INDEXEDDB = """Object.defineProperty(window, 'indexedDB', {configurable: true,
  get: function () { throw new DOMException('refused', 'SecurityError'); }});"""


def console_lines(page, kinds=("error", "warning", "info", "log")):
    return [str(a.get("value")) for e in page.events if e["method"] == "Runtime.consoleAPICalled"
            and e["params"]["type"] in kinds for a in e["params"]["args"]]


def wait_console(page, words, what, timeout=5):
    """Until a console line has every one of `words` (the game hands its lines over
    after a frame)."""
    deadline = time.monotonic() + timeout
    while not any(all(w in line for w in words) for line in console_lines(page)):
        if time.monotonic() > deadline:
            raise AssertionError("%s: no console line with %s in %s" % (what, words, console_lines(page)))
        page.evaluate("1")  # the events that came meanwhile
        time.sleep(0.1)


def shown(page, element_id):
    return page.evaluate("getComputedStyle(document.getElementById('%s')).display != 'none'" % element_id)


def reload(page, what):
    """Reloads and waits for the new page's home screen (never the old page's answer)."""
    page.evaluate("window.testBeforeReload = true")
    page.call("Page.reload")
    page.wait_for("!window.testBeforeReload && window.whirlwoodTrace && whirlwoodTrace() !== 'null'", 30,
                  "the page to come back " + what)
    return wait_trace(page, "t.screen == 'Home'", 30, "the home screen " + what)


def start_page(page, url, scripts=()):
    for source in scripts:
        page.call("Page.addScriptToEvaluateOnNewDocument", source=source)
    page.call("Page.navigate", url=url)
    return wait_trace(page, "t.screen == 'Home'", 30, "the home screen")


def play_to_an_apple(page):
    """Taps from the home screen's play until the run has cut an apple; the trace then."""
    tap(page, *button_point(page, "btnPlay"))
    wait_trace(page, "t.gameStatus == 'Play' && t.countKnifeNextStage > 0", 10, "a run to start by a tap")
    for _ in range(40):
        t = trace(page)
        if t["apples"] > 0 or t["gameStatus"] != "Play":
            return t
        tap(page, *THROW_POINT)
        time.sleep(0.6)
    return trace(page)


def check_nothing_quits(page):
    """Back on the home screen stays there and the game goes on; the pause card offers
    Resume and Home (no quit), and Home ends the run on the home screen."""
    tick = trace(page)["tick"]
    key(page, "Escape", "Escape", 27)
    pad_press(page, PAD_B)
    t = wait_trace(page, "t.tick > %d + 20" % tick, 5, "the game to go on after Esc and B at home")
    assert t["screen"] == "Home", "Esc or B left the home screen for %s" % t["screen"]
    tap(page, *button_point(page, "btnPlay"))
    wait_trace(page, "t.gameStatus == 'Play'", 10, "a run to start")
    key(page, "Escape", "Escape", 27)
    t = wait_trace(page, "t.buttons.indexOf('btnResume') >= 0", 5, "the pause card")
    assert "btnQuit" not in t["buttons"] and "btnHome" in t["buttons"], "the page's pause card: %s" % t["buttons"]
    tap(page, *button_point(page, "btnHome"))
    t = wait_trace(page, "t.screen == 'Home' && t.gameStatus == 'None'", 5, "Home on the pause card")
    wait_trace(page, "t.tick > %d + 20" % t["tick"], 5, "the game to go on at home")
    print("no quit in the page: Esc and B stay home, the pause card's Home ends the run")


def phone_session(url):
    """A phone held upright (touch only, DPR 3): a tap starts the sound, nothing freezes
    the page, a reload mid-run keeps the leave time and the gift is there ten minutes
    later; held sideways it asks to be turned; a fullscreen button for the finger."""
    with cdp.Chromium(WIDTH, HEIGHT) as browser:
        page = browser.new_page(mobile=True, scale=3)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        t = start_page(page, url, [LATER_CLOCK, GAMEPAD])
        assert page.evaluate(AUDIO) != "running", "the sound ran before any gesture"
        assert shown(page, "full"), "no fullscreen button for a touch player"
        assert not shown(page, "turn"), "the turn-your-phone hint shows on an upright phone"
        t = play_to_an_apple(page)
        page.wait_for("(%s) == 'running'" % AUDIO, 5, "the sound to start on a tap (touch only)")
        print("phone: a tap started the sound; %d apples" % t["apples"])
        # Left in the middle of the run, at once: no time for an asynchronous copy.
        page.evaluate("sessionStorage.setItem('test-clock-minutes', '10')")
        t = reload(page, "after the reload mid-run")
        assert t["gift"] > 0, "no gift ten minutes after a reload: the leave time was lost (%s)" % t
        print("phone: reloaded mid-run, %d apples as a gift ten minutes later" % t["gift"])
        check_nothing_quits(page)
        page.call("Emulation.setDeviceMetricsOverride", width=HEIGHT, height=WIDTH, deviceScaleFactor=3, mobile=True,
                  screenOrientation={"type": "landscapePrimary", "angle": 90})
        page.wait_for("getComputedStyle(document.getElementById('turn')).display != 'none'", 5,
                      "the turn-your-phone hint in landscape")
        assert "Turn your phone" in page.evaluate("document.getElementById('turn').textContent")
        errors = [e for e in page.events if e["method"] == "Runtime.exceptionThrown"]
        assert not errors, "the page threw: %s" % errors[0]["params"]["exceptionDetails"]


def no_storage_session(url):
    """Without IndexedDB the game plays on, saves in memory, and the page says so."""
    with cdp.Chromium(WIDTH, HEIGHT) as browser:
        page = browser.page()
        start_page(page, url, [NO_INDEXEDDB])
        assert page.evaluate("whirlwoodStorage().kind") == "memory"
        assert shown(page, "note") and "will not be kept" in page.evaluate("document.getElementById('note').textContent")
        wait_console(page, ["saves are not being kept"], "the game told nothing is kept")
        click(page, *button_point(page, "btnPlay"))
        wait_trace(page, "t.gameStatus == 'Play'", 10, "a run without storage")
        print("no IndexedDB: played on, the page says progress will not be kept")


def tabs_and_storage_session(url, origin):
    """Two tabs: the second waits with its button, takes over and finds every apple. The
    storage full, then cleared: the game is told, and the saves land once they can."""
    with cdp.Chromium(WIDTH, HEIGHT) as browser:
        first = browser.page()
        start_page(first, url)
        # Apples the second tab must find: a save that only the first tab holds.
        first.evaluate("FS.writeFile('/whirlwood/tab-probe', 'first'); Module.whirlwoodPersist()")
        second = browser.new_page()
        second.call("Page.addScriptToEvaluateOnNewDocument", source=FULL_STORAGE)
        second.call("Page.navigate", url=url)
        second.wait_for("(function () { var card = document.getElementById('tab');"
                        " return !!card && getComputedStyle(card).display != 'none'; })()", 30, "the other-tab card")
        assert "open in another tab" in second.evaluate("document.getElementById('tabText').textContent")
        assert not second.evaluate("!!Module.calledRun"), "the second tab started a game beside the first"
        assert not first.evaluate("whirlwoodStorage().stopped"), "a second tab opening stopped the first"
        first.evaluate("FS.writeFile('/whirlwood/tab-probe', 'latest')")  # not yet stored
        second.evaluate("document.getElementById('playHere').click()")
        wait_trace(second, "t.screen == 'Home'", 30, "the second tab's game after Play here")
        assert second.evaluate("FS.readFile('/whirlwood/tab-probe', {encoding: 'utf8'})") == "latest", \
            "the second tab did not find the first tab's last save"
        assert first.evaluate("whirlwoodStorage().stopped"), "the first tab still plays"
        assert "another tab" in first.evaluate("document.getElementById('tabText').textContent")
        print("two tabs: the second waited, took over, found the first's last save")

        page = second
        page.evaluate("window.testStorageFull = true; FS.writeFile('/whirlwood/probe', 'x'); Module.whirlwoodPersist()")
        page.wait_for("whirlwoodStorage().failure.indexOf('full') >= 0", 10, "a full storage to be seen")
        wait_console(page, ["saves are not being kept", "full"], "the game told of the full storage")
        page.evaluate("window.testStorageFull = false")
        page.wait_for("whirlwoodStorage().failure == '' && whirlwoodSavesStored()", 15, "the saves to land again")
        wait_console(page, ["saves are kept again"], "the game told the saves land again")
        page.call("Storage.clearDataForOrigin", origin=origin, storageTypes="indexeddb")
        page.evaluate("FS.writeFile('/whirlwood/probe', 'after clearing'); Module.whirlwoodPersist()")
        page.wait_for("whirlwoodStorage().failure != ''", 10, "the cleared storage to be seen")
        page.wait_for("whirlwoodStorage().failure == '' && whirlwoodSavesStored()", 15, "the saves stored afresh")
        reload(page, "after the storage came back")
        kept = page.evaluate("FS.readFile('/whirlwood/probe', {encoding: 'utf8'})")
        assert kept == "after clearing", "the save written after the clearing reads %r" % kept
        print("storage full, then cleared: the game was told, the saves landed again")


def check_served_as_a_host_would(port):
    """Compressed when the browser takes gzip, validated by ETag (an unchanged file is a
    304) and asked about again on every visit."""
    import urllib.error
    import urllib.request
    base = "http://127.0.0.1:%d/" % port
    moved = 0
    for name in ("whirlwood.html", "whirlwood.js", "whirlwood.wasm", "whirlwood.data"):
        with urllib.request.urlopen(urllib.request.Request(base + name, headers={"Accept-Encoding": "gzip"})) as r:
            body, headers = r.read(), r.headers
        assert headers["Content-Encoding"] == "gzip" and headers["Cache-Control"] == "no-cache", (name, dict(headers))
        assert zlib.decompress(body, 31), name
        moved += len(body)
        try:
            urllib.request.urlopen(urllib.request.Request(base + name, headers={
                "Accept-Encoding": "gzip", "If-None-Match": headers["ETag"]}))
            raise AssertionError("%s: sent again with an unchanged ETag" % name)
        except urllib.error.HTTPError as e:
            assert e.code == 304, "%s: %d for an unchanged ETag" % (name, e.code)
    print("served: %.2f MB compressed, unchanged files answered 304" % (moved / 1e6))


def check_still_screen_fullscreen(page, path):
    """Fullscreen over a still screen (nothing moves on the home screen) shows the game
    at once, not a black canvas."""
    key(page, "F11", "F11", 122)
    page.wait_for("!!document.fullscreenElement", 5, "F11 to go fullscreen on the home screen")
    time.sleep(0.5)
    shot = base64.b64decode(page.call("Page.captureScreenshot", format="png")["data"])
    with open(path, "wb") as f:
        f.write(shot)
    width, _, channels, rows = decode_png(shot)
    middle = {bytes(v >> 3 for v in row[(width // 2) * channels:(width // 2) * channels + 3]) for row in rows[::4]}
    assert len(middle) > 20, "fullscreen over the still home screen is blank (saved as %s)" % path
    key(page, "Enter", "Enter", 13, with_alt=True)
    page.wait_for("!document.fullscreenElement", 5, "Alt+Enter to leave fullscreen")
    print("fullscreen over a still screen: the picture is there at once")


def check_links_open_a_tab(page):
    """The settings' social buttons open their page in a new tab and the game plays on."""
    page.evaluate("window.testOpened = []; window.open = function (url, target, features) {"
                  " testOpened.push([url, target, features]); return null; }")
    click(page, *button_point(page, "btnSetting"))
    click(page, *button_point(page, "btnJoinGroup"))
    opened = page.wait_for("testOpened.length && testOpened", 5, "the group's page to open")
    url, target, features = opened[0]
    assert url.startswith("https://") and target == "_blank" and "noopener" in features, opened
    key(page, "Escape", "Escape", 27)
    wait_trace(page, "t.screen == 'Home' && t.popup == 'None'", 5, "the settings to close")
    print("links: %s opened in a new tab" % url)


def check_installable(page):
    manifest = page.evaluate("fetch('whirlwood.webmanifest').then(function (r) { return r.json(); })")
    assert manifest["display"] == "standalone" and manifest["orientation"] == "portrait", manifest
    for icon in manifest["icons"] + [{"src": "whirlwood-32.png"}]:
        status = page.evaluate("fetch('%s').then(function (r) { return r.status + ' ' + r.headers.get('content-type'); })"
                               % icon["src"])
        assert status == "200 image/png", "%s: %s" % (icon["src"], status)
    texts = page.evaluate("window.testLoadTexts || []")
    assert any(" MB" in t for t in texts), "the loading card never counted bytes: %s" % texts


# The loading card's texts as they change.
LOAD_TEXTS = """document.addEventListener('DOMContentLoaded', function () {
  window.testLoadTexts = [];
  new MutationObserver(function () { testLoadTexts.push(document.getElementById('statusText').textContent); })
    .observe(document.getElementById('statusText'), {childList: true, characterData: true, subtree: true});
});"""


def offline_session(folder):
    """Every file kept after the first visit: the server gone, a reload plays and the
    saves are kept. A new build replaces the kept one whole at the next visit."""
    import shutil
    import subprocess
    import tempfile
    site = tempfile.mkdtemp(prefix="whirlwood-site-")
    try:
        for name in os.listdir(folder):
            if name.startswith("whirlwood") and not name.startswith("whirlwood-node") and \
                    os.path.isfile(os.path.join(folder, name)):
                shutil.copy(os.path.join(folder, name), site)
        server, port = serve.start(site)
        url = "http://127.0.0.1:%d/whirlwood.html?seed=3" % port
        with cdp.Chromium(WIDTH, HEIGHT) as browser:
            page = browser.page()
            start_page(page, url)
            kept = ("navigator.serviceWorker.ready.then(function () { return caches.keys(); })"
                    ".then(function (k) { return k.filter(function (n) { return n.indexOf('whirlwood-') == 0; }); })")
            first = page.wait_for(kept, 30, "the offline copy")
            page.wait_for("navigator.serviceWorker.controller != null", 10, "the worker to serve the page")

            # The next build: another page, the worker stamped with its version.
            html = os.path.join(site, "whirlwood.html")
            with open(html) as f:
                text = f.read()
            with open(html, "w") as f:
                f.write(text.replace("<title>", '<meta name="whirlwood-build" content="next">\n<title>'))
            subprocess.run([sys.executable, os.path.join(os.path.dirname(HERE), "stamp.py"), site,
                            "--art", os.path.join(folder, "whirlwood-icon.rgba")], check=True)
            reload(page, "with a new build on the server")
            page.wait_for("(%s).then(function (k) { return k.length == 1 && k[0] != %s; })" % (kept, json.dumps(first[0])),
                          30, "the new build to replace the kept one")
            reload(page, "on the new build")
            assert page.evaluate("!!document.querySelector('meta[name=whirlwood-build]')"), \
                "the new build's page is not the one served"
            click(page, *button_point(page, "btnPlay"))
            wait_trace(page, "t.gameStatus == 'Play'", 10, "a run on the new build")
            page.evaluate("FS.writeFile('/whirlwood/offline-probe', 'kept'); Module.whirlwoodPersist()")
            page.wait_for("whirlwoodSavesStored()", 10, "the saves to be stored")
            server.shutdown()
            server.server_close()
            reload(page, "offline")
            assert page.evaluate("FS.readFile('/whirlwood/offline-probe', {encoding: 'utf8'})") == "kept"
            click(page, *button_point(page, "btnPlay"))
            wait_trace(page, "t.gameStatus == 'Play'", 10, "a run offline")
            print("offline: a new build replaced the kept one whole; the server gone, a reload played, saves kept")
    finally:
        shutil.rmtree(site, ignore_errors=True)

def main():
    folder = sys.argv[1]
    shots = os.environ.get("WHIRLWOOD_SHOTS", folder)
    server, port = serve.start(folder)
    url = "http://127.0.0.1:%d/whirlwood.html?seed=3" % port
    try:
        with cdp.Chromium(WIDTH, HEIGHT) as browser:
            page = browser.page()
            page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
            page.call("Page.addScriptToEvaluateOnNewDocument", source=GAMEPAD)
            page.call("Page.addScriptToEvaluateOnNewDocument", source=LOAD_TEXTS)
            page.call("Page.navigate", url=url)
            wait_trace(page, "t.screen == 'Home'", 30, "the home screen")
            check_gamepad_opens_the_shop(page)
            check_shop_pages_turn(page)

            # Browsers start sound only after a gesture; the first click must start it.
            audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
            assert page.evaluate(audio) != "none", "the game opened no audio output"
            click(page, *button_point(page, "btnPlay"))
            t = wait_trace(page, "t.gameStatus == 'Play' && t.countKnifeNextStage > 0", 10, "a run to start")
            page.wait_for("(%s) == 'running'" % audio, 5, "the sound to start after the first click")
            print("run started at tick %d with %d knives" % (t["tick"], t["countKnifeNextStage"]))
            check_pad_throws(page)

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
            check_fullscreen(page, os.path.join(shots, "browser-test-fullscreen.png"))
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
            check_still_screen_fullscreen(page, os.path.join(shots, "browser-test-still-fullscreen.png"))
            check_installable(page)
            check_links_open_a_tab(page)
            errors = [e for e in page.events if e["method"] == "Runtime.exceptionThrown"]
            assert not errors, "the page threw: %s" % errors[0]["params"]["exceptionDetails"]
        check_served_as_a_host_would(port)
        phone_session(url)
        no_storage_session(url)
        tabs_and_storage_session(url, "http://127.0.0.1:%d" % port)
        offline_session(folder)
    finally:
        server.shutdown()
    print("browser test passed")


if __name__ == "__main__":
    try:
        main()
    except (AssertionError, cdp.ProtocolError) as e:
        sys.exit("FAIL: %s" % e)
