#!/usr/bin/env python3
"""Copies the content folder for the web build's pack with the whitespace between JSON tokens
left out: the game reads the same values, the phone downloads half the bytes.
   pack_content.py CONTENT_DIR OUT_DIR STAMP
OUT_DIR is made afresh, so a file taken out of the content leaves the pack as well. Every
token is kept byte for byte (strings, numbers, their spelling), and each squeezed file is read
back and compared with the original: a difference stops the build, naming the file. A file
that is not JSON text is copied unchanged, for the game to report as it would on the desktop."""
import json
import os
import shutil
import sys


def squeeze(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == '\\' else 1
            if j >= n:
                return None  # an unfinished string: not JSON, leave the file alone
            out.append(text[i:j + 1])
            i = j + 1
        elif c in ' \t\r\n':
            i += 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def main():
    content, packed, stamp = sys.argv[1:4]
    shutil.rmtree(packed, ignore_errors=True)
    for root, dirs, files in os.walk(content):
        dirs.sort()
        target = os.path.join(packed, os.path.relpath(root, content))
        os.makedirs(target, exist_ok=True)
        for name in sorted(files):
            source = os.path.join(root, name)
            if name.endswith('.json'):
                with open(source, encoding='utf-8') as f:
                    text = f.read()
                try:
                    values = json.loads(text)
                except ValueError:
                    values = None
                squeezed = squeeze(text) if values is not None else None
                if squeezed is not None:
                    if json.loads(squeezed) != values:
                        sys.exit(f'pack_content: squeezing {source} would change what it says')
                    with open(os.path.join(target, name), 'w', encoding='utf-8', newline='') as f:
                        f.write(squeezed)
                    continue
            shutil.copy2(source, os.path.join(target, name))
    with open(stamp, 'w') as f:
        f.write('packed\n')


if __name__ == '__main__':
    main()
