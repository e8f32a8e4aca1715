#!/usr/bin/env python3
"""Makes the font the game ships: LXGW WenKai Bold cut down to the characters the game's texts use.

    python3 tools/art/font.py ROOT OUT.ttf [--ship COPY.ttf] [--source FONT.ttf] [--characters OUT.txt]
                              [--fontconfig OUT.conf]

The characters: every table under res/CsvData, every string of every scene file (.csb), the string literals
of the game's code (game/, MessageConstants.h among them), the words of the SVG pictures (<text>), printable
ASCII and the common Chinese punctuation. The subset is renamed "CandyForest Kai" (the licence reserves the
original's name for unmodified fonts). --ship copies it into the build's res/; --characters writes the
list that went in; --fontconfig writes a fontconfig file that knows only the folder of OUT, for
rsvg-convert, so the words in pictures use it too.
Needs fontTools (Debian python3-fonttools): run it with the Python that has it.
"""
import argparse
import json
import os
import re
import shutil
import sys

FAMILY = "CandyForest Kai"
POSTSCRIPT = "CandyForestKai-Bold"
SOURCE = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
PUNCTUATION = "，。！？：；、“”‘’「」『』（）《》〈〉【】…—～·　￥％＋－×÷＝０１２３４５６７８９"
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
SVG_TEXT = re.compile(r"<text\b[^>]*>(.*?)</text>", re.S)


def _read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def _strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from _strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from _strings(item)


def _files(folder, endings):
    for root, dirs, names in os.walk(folder):
        dirs[:] = [d for d in dirs if d != "node_modules"]
        for name in sorted(names):
            if name.endswith(endings):
                yield os.path.join(root, name)


def texts(root):
    """(where, text) for every text the game can draw."""
    res = os.path.join(root, "res")
    for path in _files(os.path.join(res, "CsvData"), (".csv",)):
        yield path, _read(path)
    for path in _files(res, (".csb",)):
        try:
            scene = json.loads(_read(path))
        except ValueError:
            continue
        for words in _strings(scene):
            yield path, words
    for path in _files(res, (".svg",)):
        for words in SVG_TEXT.findall(_read(path)):
            yield path, re.sub(r"<[^>]+>", "", words)
    for path in _files(os.path.join(root, "game"), (".h", ".cpp")):
        for literal in LITERAL.findall(_read(path)):
            yield path, literal


def characters(root):
    """The sorted characters the font must hold."""
    found = set(chr(c) for c in range(0x20, 0x7F)) | set(PUNCTUATION)
    for _, words in texts(root):
        found.update(c for c in words if ord(c) >= 0x20 and c not in "\ufeff")
    return "".join(sorted(found))


def subset(source, out, chars):
    from fontTools import subset as fts
    from fontTools.ttLib import TTFont

    options = fts.Options()
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.notdef_outline = True
    font = TTFont(source)
    subsetter = fts.Subsetter(options=options)
    subsetter.populate(text=chars)
    subsetter.subset(font)
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    for ident, value in ((1, FAMILY), (2, "Bold"), (3, POSTSCRIPT + "-subset"), (4, FAMILY + " Bold"), (6, POSTSCRIPT)):
        names.setName(value, ident, 3, 1, 0x409)
        names.setName(value, ident, 1, 0, 0)
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6) and record.langID not in (0x409, 0):
            names.removeNames(nameID=record.nameID, langID=record.langID)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    partial = out + ".part"
    font.save(partial)
    os.replace(partial, out)


def fontconfig(out, font_dir, cache_dir):
    text = ('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
            "  <dir>%s</dir>\n  <cachedir>%s</cachedir>\n</fontconfig>\n" % (os.path.abspath(font_dir),
                                                                             os.path.abspath(cache_dir)))
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    parser = argparse.ArgumentParser(description="Subset the shipped font to the game's characters.")
    parser.add_argument("root")
    parser.add_argument("out")
    parser.add_argument("--source", default=SOURCE)
    parser.add_argument("--ship")
    parser.add_argument("--characters")
    parser.add_argument("--fontconfig")
    args = parser.parse_args(argv[1:])
    if not os.path.isfile(args.source):
        print("font.py: %s is missing (scripts/install-deps installs fonts-lxgw-wenkai)" % args.source, file=sys.stderr)
        return 1
    chars = characters(args.root)
    try:
        subset(args.source, args.out, chars)
    except ImportError:
        print("font.py: fontTools is missing for %s (scripts/install-deps installs python3-fonttools)" % sys.executable,
              file=sys.stderr)
        return 1
    if args.ship:
        os.makedirs(os.path.dirname(os.path.abspath(args.ship)), exist_ok=True)
        shutil.copyfile(args.out, args.ship)
    if args.characters:
        with open(args.characters, "w", encoding="utf-8") as f:
            f.write(chars + "\n")
    if args.fontconfig:
        fontconfig(args.fontconfig, os.path.dirname(os.path.abspath(args.out)),
                   os.path.join(os.path.dirname(args.fontconfig), "fc-cache"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
