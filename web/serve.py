#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 (never on other addresses).

    python3 web/serve.py [FOLDER] [--port N]      then open http://127.0.0.1:N/whirlwood.html
"""
import argparse
import email.utils
import functools
import gzip
import http.server
import io
import os
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    """Files as a static host sends them: compressed when the browser takes gzip, with an
    ETag and Last-Modified, and Cache-Control: no-cache (kept, but asked about again on
    every visit: the names carry no version, and a rebuilt game must never meet an older
    cached half of itself; an unchanged file costs a 304)."""
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".data": "application/octet-stream",
                             ".js": "text/javascript", ".html": "text/html; charset=utf-8",
                             ".json": "application/json", ".webmanifest": "application/manifest+json"})
    COMPRESSED = {".wasm", ".data", ".js", ".html", ".json", ".webmanifest"}
    _gzipped = {}
    _lock = threading.Lock()

    def send_head(self):
        path = self.translate_path(self.path)
        if not os.path.isfile(path):
            return super().send_head()  # folders and 404s as the standard server does them
        st = os.stat(path)
        ext = os.path.splitext(path)[1]
        gzip_ok = ext in self.COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", "")
        etag = '"%x-%x%s"' % (st.st_mtime_ns, st.st_size, "-gz" if gzip_ok else "")
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self._validators(etag, st)
            self.end_headers()
            return None
        body = self._body(path, st, gzip_ok)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(body)))
        if gzip_ok:
            self.send_header("Content-Encoding", "gzip")
        self._validators(etag, st)
        self.end_headers()
        return io.BytesIO(body)

    def _validators(self, etag, st):
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(st.st_mtime, usegmt=True))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")

    @classmethod
    def _body(cls, path, st, gzip_ok):
        with open(path, "rb") as f:
            data = f.read()
        if not gzip_ok:
            return data
        key = (path, st.st_mtime_ns, st.st_size)
        with cls._lock:
            if key not in cls._gzipped:
                cls._gzipped[key] = gzip.compress(data, 9, mtime=0)
            return cls._gzipped[key]

    def log_message(self, *args):
        pass


def start(folder, port=0):
    """Starts a server thread; returns (server, port). Stop it with server.shutdown()."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, server.server_address[1]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("folder", nargs="?", default=os.path.join(here, "..", "build", "web"))
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.folder, "whirlwood.html")):
        raise SystemExit("serve: no whirlwood.html in %s (build with: cmake --preset web && "
                         "cmake --build --preset web)" % args.folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port),
                                             functools.partial(Handler, directory=args.folder))
    print("Whirlwood at http://127.0.0.1:%d/whirlwood.html (Ctrl+C stops)" % server.server_address[1])
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
