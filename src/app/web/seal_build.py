#!/usr/bin/env python3
"""Finishes the web build in its folder once the game has linked:
   seal_build.py BIN_DIR SW_TEMPLATE FILE...
writes sw.js, the service worker that keeps these FILES (names in BIN_DIR) for playing offline,
its cache named after a digest of their bytes, so every build has a cache of its own; then
writes FILE.gz beside each file, and FILE.br where Debian's brotli is installed, for a server to
send in place of the file (scripts/serve-web.sh). A compressed copy that would not be smaller is
left out, and one left from an earlier build is removed. A missing file stops the build, named."""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    bin_dir, template = sys.argv[1], sys.argv[2]
    files = sys.argv[3:]
    digest = hashlib.sha256()
    for name in files:
        path = os.path.join(bin_dir, name)
        if not os.path.isfile(path):
            sys.exit(f'seal_build: {path} is missing; the web build did not make it')
        digest.update(name.encode() + b'\0')
        with open(path, 'rb') as f:
            digest.update(f.read())
        digest.update(b'\0')
    version = digest.hexdigest()[:16]
    with open(template, encoding='utf-8') as f:
        worker = f.read()
    worker = worker.replace('@VERSION@', version).replace('@FILES@', ', '.join(json.dumps(n) for n in files))
    with open(os.path.join(bin_dir, 'sw.js'), 'w', encoding='utf-8') as f:
        f.write(worker)

    brotli = shutil.which('brotli')
    total = {'': 0, '.gz': 0, '.br': 0}
    for name in files + ['sw.js']:
        path = os.path.join(bin_dir, name)
        with open(path, 'rb') as f:
            data = f.read()
        total[''] += len(data)
        compressed = {'.gz': gzip.compress(data, compresslevel=9, mtime=0)}
        if brotli:
            compressed['.br'] = subprocess.run([brotli, '-q', '11', '-c', path], check=True,
                                               stdout=subprocess.PIPE).stdout
        for ending in ('.gz', '.br'):
            out = path + ending
            body = compressed.get(ending)
            if body is None or len(body) >= len(data):
                if os.path.exists(out):
                    os.remove(out)
                total[ending] += len(data)
                continue
            with open(out + '.part', 'wb') as f:
                f.write(body)
            os.replace(out + '.part', out)
            total[ending] += len(body)
    line = f'web: build {version}: {total[""] / 1e6:.2f} MB, {total[".gz"] / 1e6:.2f} MB gzip'
    line += f', {total[".br"] / 1e6:.2f} MB brotli' if brotli else ' (no brotli installed: no .br files)'
    print(line)


main()
