#!/usr/bin/env python3
"""Draws one SVG picture of res/ as the PNG the game loads: the build's step for each res/**/*.svg.

    python3 tools/art/rasterise.py SOURCE.svg OUT.png [--expanded FILE] [--emoji DIR] [--fonts CONF]

Expands the emoji references (compose.py) into --expanded (default: OUT with ".expanded.svg"; kept, so a
picture can be looked at as librsvg saw it), then runs rsvg-convert at the SVG's own width and height in
pixels. --fonts sets FONTCONFIG_FILE for rsvg-convert, so words in pictures use the shipped font.
Exits 1, naming the picture, when the SVG has no pixel size, does not render, or renders at another size.
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compose  # noqa: E402

PIXELS = re.compile(r"^\s*(\d+(?:\.\d+)?)\s*(px)?\s*$")


def pixel_size(text):
    """(width, height) of the root <svg> in whole pixels, or None when either is missing or not in px."""
    root = re.search(r"<svg\b([^>]*)>", text)
    if not root:
        return None
    attrs = dict(compose.ATTRIBUTE.findall(root.group(1)))
    size = []
    for key in ("width", "height"):
        match = PIXELS.match(attrs.get(key, ""))
        if not match:
            return None
        size.append(round(float(match.group(1))))
    return tuple(size)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def rasterise(source, out, expanded=None, emoji=None, fonts=None, rsvg="rsvg-convert"):
    """Draws source into out; returns an error sentence, or None when it worked."""
    try:
        with open(source, encoding="utf-8") as f:
            text = compose.expand(f.read(), emoji)
    except (compose.ComposeError, OSError, UnicodeDecodeError) as error:
        return str(error)
    size = pixel_size(text)
    if not size or 0 in size:
        return "the root <svg> needs width and height in pixels (the size the game draws it)"
    expanded = expanded or out + ".expanded.svg"
    for path in (expanded, out):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(expanded, "w", encoding="utf-8") as f:
        f.write(text)
    env = dict(os.environ)
    if fonts:
        env["FONTCONFIG_FILE"] = os.path.abspath(fonts)
    partial = out + ".part"
    run = subprocess.run([rsvg, "--format=png", "--output", partial, expanded],
                         capture_output=True, text=True, env=env)
    if run.returncode != 0 or not os.path.isfile(partial) or os.path.getsize(partial) == 0:
        if os.path.exists(partial):
            os.remove(partial)
        return "does not render: %s" % (run.stderr.strip() or "rsvg-convert exit code %d" % run.returncode)
    drawn = png_size(partial)
    if drawn != size:
        os.remove(partial)
        return "rendered at %s, not at its own size %dx%d" % (drawn, size[0], size[1])
    os.replace(partial, out)
    return None


def main(argv):
    parser = argparse.ArgumentParser(description="Rasterise one SVG picture at its own size.")
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--expanded")
    parser.add_argument("--emoji")
    parser.add_argument("--fonts", help="a fontconfig file for rsvg-convert")
    parser.add_argument("--rsvg", default=shutil.which("rsvg-convert") or "rsvg-convert")
    args = parser.parse_args(argv[1:])
    error = rasterise(args.source, args.out, args.expanded, args.emoji, args.fonts, args.rsvg)
    if error:
        print("%s: %s" % (args.source, error), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
