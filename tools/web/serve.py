#!/usr/bin/env python3
"""Serves the browser build's site on 127.0.0.1 the way a host would: each file's brotli or
gzip copy when the browser accepts it (Content-Encoding), WebAssembly as application/wasm, no
folder listings. Prints the page's address, then serves until stopped.
    serve.py SITE_DIR [PORT] [QUERY]   (PORT 0: any free port)"""
import http.server
import os
import sys
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        self.send_file(head_only=False)

    def do_HEAD(self):
        self.send_file(head_only=True)

    def send_file(self, head_only):
        path = self.translate_path(urllib.parse.urlsplit(self.path).path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        kind = TYPES.get(os.path.splitext(path)[1])
        if kind is None or not os.path.isfile(path):
            self.send_error(404)
            return
        accepted = self.headers.get("Accept-Encoding", "")
        encoding = None
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(path + suffix):
                encoding, path = name, path + suffix
                break
        with open(path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if not head_only:
            self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    query = sys.argv[3] if len(sys.argv) > 3 else ""
    handler = lambda *a, **k: Handler(*a, directory=site, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    url = "http://127.0.0.1:%d/index.html%s" % (server.server_address[1], query)
    print(url, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


main()
