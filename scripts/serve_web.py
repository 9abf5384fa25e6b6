#!/usr/bin/env python3
"""Serves the web build's folder on 127.0.0.1, as a phone's browser should get it: each file
as its .br or .gz copy where the browser takes that encoding (the build writes them beside the
files), with the file's own type, never to be reused from the browser's HTTP cache unasked.
   serve_web.py [--port N] [--log] DIR      (port 0: any free one; the first line names it)
With --log, each request is printed as "served PATH (ENCODING)"."""
import argparse
import http.server
import os
import sys

TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
         '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
         '.webmanifest': 'application/manifest+json'}
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def handler_for(root, log):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = 'HTTP/1.1'

        def do_HEAD(self):
            self.answer(False)

        def do_GET(self):
            self.answer(True)

        def answer(self, with_body):
            path = self.path.split('?', 1)[0].split('#', 1)[0]
            name = os.path.normpath(path.lstrip('/') or 'index.html')
            file = os.path.join(root, name)
            if name.startswith('..') or os.path.isabs(name) or not os.path.isfile(file):
                self.send_error(404)
                return
            taken = {e.split(';')[0].strip() for e in self.headers.get('Accept-Encoding', '').split(',')}
            encoding, source = None, file
            for name_of, ending in ENCODINGS:
                if name_of in taken and os.path.isfile(file + ending):
                    encoding, source = name_of, file + ending
                    break
            with open(source, 'rb') as f:
                body = f.read()
            self.send_response(200)
            self.send_header('Content-Type', TYPES.get(os.path.splitext(file)[1], 'application/octet-stream'))
            self.send_header('Content-Length', str(len(body)))
            self.send_header('Vary', 'Accept-Encoding')
            if encoding:
                self.send_header('Content-Encoding', encoding)
            # Every file is asked for again each visit: a page from a new build must never run
            # with a script or wasm the browser kept from an old one. (Offline and repeat
            # visits are the service worker's, which keeps one build whole.)
            self.send_header('Cache-Control', 'no-cache')
            self.end_headers()
            if with_body:
                self.wfile.write(body)
            if log:
                print(f'served /{name} ({encoding or "identity"})', flush=True)

        def log_message(self, *args):
            pass

    return Handler


def main():
    parser = argparse.ArgumentParser(description='Serves the web build on 127.0.0.1.')
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--log', action='store_true')
    parser.add_argument('dir')
    options = parser.parse_args()
    root = os.path.abspath(options.dir)
    if not os.path.isfile(os.path.join(root, 'railmag.html')):
        sys.exit(f'serve-web: {root} holds no railmag.html; build the web game first (scripts/build-web.sh)')
    server = http.server.ThreadingHTTPServer(('127.0.0.1', options.port), handler_for(root, options.log))
    print(f'serve-web: {root} at http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


main()
