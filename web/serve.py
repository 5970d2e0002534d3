#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 (never on other addresses).

    python3 web/serve.py [FOLDER] [--port N]      then open http://127.0.0.1:N/whirlwood.html
"""
import argparse
import functools
import http.server
import os
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".data": "application/octet-stream",
                             ".js": "text/javascript", ".html": "text/html; charset=utf-8"})

    def end_headers(self):
        # A rebuilt game must never meet an older cached half of itself.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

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
