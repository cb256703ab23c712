#!/usr/bin/env python3
"""Prints every character the game can show: printable ASCII (numbers, money and the texts the
code puts together), and every other character of the strings in content/ and in the game's
code. The browser build keeps only these glyphs of its fonts."""
import json
import pathlib
import re
import sys


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)


def main(root):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in (root / "content").rglob("*.json"):
        chars.update(*strings(json.loads(path.read_text(encoding="utf-8"))))
    literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    for path in (root / "game").rglob("*.cpp"):
        for text in literal.findall(path.read_text(encoding="utf-8")):
            chars.update(text)
    sys.stdout.write("".join(sorted(c for c in chars if c.isprintable())))


main(pathlib.Path(sys.argv[1]))
