"""A headless Chromium driven through the DevTools protocol, standard library only.

    with Chromium() as browser:
        page = browser.page()
        page.call("Page.navigate", url=...)
        page.evaluate("1 + 1")

One websocket to the page target; commands are sent one at a time and their answers
awaited, events in between are kept in `events`.
"""
import base64
import json
import os
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import time
import urllib.request

CHROMIUM_FLAGS = [
    "--headless=new", "--no-sandbox", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
    "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-default-apps", "--no-pings",
    "--disable-features=Translate,MediaRouter,OptimizationHints", "--mute-audio",
    "--remote-debugging-address=127.0.0.1",
]


def free_port():
    """A loopback port nobody listens on now (the browser takes it a moment later)."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class ProtocolError(Exception):
    pass


class WebSocket:
    """The client side of RFC 6455: text frames out (masked), frames in."""

    def __init__(self, host, port, path, timeout=30):
        self.sock = socket.create_connection((host, port), timeout=timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        request = ("GET %s HTTP/1.1\r\nHost: %s:%d\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n") % (path, host, port, key)
        self.sock.sendall(request.encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise ProtocolError("the browser closed the websocket during the handshake")
            head += chunk
        head, self.buffer = head.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise ProtocolError("websocket handshake refused: %r" % head[:200])

    def send(self, text):
        data = text.encode()
        header = bytearray([0x81])
        if len(data) < 126:
            header.append(0x80 | len(data))
        elif len(data) < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(data))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(data))
        mask = os.urandom(4)
        header += mask
        self.sock.sendall(bytes(header) + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(1 << 20)
            if not chunk:
                raise ProtocolError("the browser closed the websocket")
            self.buffer += chunk
        out, self.buffer = self.buffer[:n], self.buffer[n:]
        return out

    def receive(self):
        message = b""
        while True:
            b0, b1 = self._read(2)
            length = b1 & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read(8))[0]
            mask = self._read(4) if b1 & 0x80 else None
            payload = self._read(length)
            if mask:
                payload = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
            opcode = b0 & 0x0F
            if opcode == 0x8:
                raise ProtocolError("the browser closed the websocket")
            if opcode == 0x9:  # ping: answered with a pong of the same payload
                self.sock.sendall(bytes([0x8A, 0x80 | len(payload)]) + b"\0\0\0\0" + payload)
                continue
            if opcode in (0x0, 0x1, 0x2):
                message += payload
                if b0 & 0x80:
                    return message.decode()

    def close(self):
        try:
            self.sock.close()
        except OSError:
            pass


class Page:
    def __init__(self, socket_):
        self.ws = socket_
        self.next_id = 0
        self.events = []

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.receive())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise ProtocolError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise ProtocolError("script failed: %s %s (%s)" % (details.get("text"), details.get("exception", {}).get(
                "description", ""), expression[:80]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout, what):
        """Evaluates `expression` until it is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except ProtocolError as e:
                # A page being (re)loaded answers nothing yet: that is "not yet" too.
                if "navigated" not in str(e) and "context" not in str(e):
                    raise
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise ProtocolError("timed out after %.0f s waiting for %s" % (timeout, what))
            time.sleep(0.05)


class Chromium:
    def __init__(self, width=450, height=800, profile=None):
        self.width, self.height = width, height
        self.profile = profile
        self.process = None
        self.sockets = []

    def __enter__(self):
        binary = shutil.which("chromium") or shutil.which("chromium-browser")
        if not binary:
            raise ProtocolError("chromium not found")
        self.own_profile = self.profile is None
        if self.own_profile:
            self.profile = tempfile.mkdtemp(prefix="whirlwood-chromium-")
        # NOTE: Chromium writes no DevToolsActivePort file for a port given on its command
        # line; the port answers /json/version once the browser listens.
        self.port = free_port()
        flags = CHROMIUM_FLAGS + ["--remote-debugging-port=%d" % self.port]
        if not (hasattr(os, "geteuid") and os.geteuid() == 0):
            flags = [f for f in flags if f != "--no-sandbox"]
        self.process = subprocess.Popen(
            [binary] + flags + ["--user-data-dir=" + self.profile,
                                "--window-size=%d,%d" % (self.width, self.height), "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            deadline = time.monotonic() + 30
            while True:
                try:
                    with urllib.request.urlopen("http://127.0.0.1:%d/json/version" % self.port, timeout=2) as r:
                        json.load(r)
                    break
                except (OSError, ValueError):
                    if self.process.poll() is not None or time.monotonic() > deadline:
                        raise ProtocolError("chromium did not open its DevTools port %d" % self.port)
                    time.sleep(0.05)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _attach(self, target, mobile=False, scale=1):
        path = target["webSocketDebuggerUrl"].split(str(self.port), 1)[1]
        ws = WebSocket("127.0.0.1", self.port, path)
        self.sockets.append(ws)
        page = Page(ws)
        page.call("Page.enable")
        page.call("Runtime.enable")
        page.call("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                  deviceScaleFactor=scale, mobile=mobile)
        return page

    def new_page(self, mobile=False, scale=1):
        """Another tab, blank, beside the first."""
        request = urllib.request.Request("http://127.0.0.1:%d/json/new?about:blank" % self.port, method="PUT")
        with urllib.request.urlopen(request, timeout=10) as r:
            return self._attach(json.load(r), mobile, scale)

    def page(self):
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port, timeout=10) as r:
            targets = json.load(r)
        return self._attach(next(t for t in targets if t.get("type") == "page"))

    def __exit__(self, *exc):
        for ws in self.sockets:
            ws.close()
        if self.process:
            # The browser and every process it started (its own process group).
            for sig, wait in ((signal.SIGTERM, 10), (signal.SIGKILL, 10)):
                try:
                    os.killpg(self.process.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    self.process.wait(timeout=wait)
                    break
                except subprocess.TimeoutExpired:
                    continue
            self.process = None
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)
