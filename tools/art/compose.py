#!/usr/bin/env python3
"""Expands the emoji references of one of our SVG pictures into inline vector figures.

    python3 tools/art/compose.py SOURCE.svg OUT.svg [--emoji DIR]

A picture names a figure of the fluentui-emoji set by an element

    <image href="emoji:giraffe" x="10" y="20" width="120" height="120"/>

(the name is the file name under the set's icons/modern/ without ".svg"). librsvg would rasterise an
<image> of an SVG at that file's own small size and scale the pixels, so instead the figure is inlined as
a nested <svg x y width height viewBox> with every id prefixed (two figures, or one figure twice, never
share a gradient). Attributes other than the box (transform, opacity, filter, ...) go on a wrapping <g>.

The set lives in tools/art/node_modules (scripts/install-deps installs it from the lock file); --emoji or
CF_EMOJI_DIR points elsewhere. Standard library only; an unknown name or a broken reference exits 1 with a
line that names the picture and the figure.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_EMOJI = os.path.join(HERE, "node_modules", "fluentui-emoji", "icons", "modern")

IMAGE = re.compile(r"<image\b([^>]*?)/>|<image\b([^>]*?)>\s*</image>", re.S)
ATTRIBUTE = re.compile(r'([\w:-]+)\s*=\s*"([^"]*)"')
BOX = ("x", "y", "width", "height", "preserveAspectRatio")


class ComposeError(Exception):
    pass


def emoji_folder(explicit=None):
    return explicit or os.environ.get("CF_EMOJI_DIR") or DEFAULT_EMOJI


def figure(name, folder):
    """The figure's root attributes and its inner markup, read from the set."""
    path = os.path.join(folder, name + ".svg")
    if not re.fullmatch(r"[a-z0-9-]+", name) or not os.path.isfile(path):
        if not os.path.isdir(folder):
            raise ComposeError("the emoji set is not installed at %s (run scripts/install-deps)" % folder)
        raise ComposeError("no emoji named %r in %s" % (name, folder))
    with open(path, encoding="utf-8") as f:
        text = f.read()
    root = re.search(r"<svg\b([^>]*)>", text)
    end = text.rfind("</svg>")
    if not root or end < 0:
        raise ComposeError("emoji %r is not an SVG file" % name)
    return dict(ATTRIBUTE.findall(root.group(1))), text[root.end():end]


def prefixed(markup, prefix):
    """markup with each id, url(#id) and href="#id" moved under prefix."""
    markup = re.sub(r'\bid="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), markup)
    markup = re.sub(r"url\(\s*#([^)\s]+)\s*\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), markup)
    return re.sub(r'((?:xlink:)?href)="#([^"]+)"', lambda m: '%s="#%s%s"' % (m.group(1), prefix, m.group(2)), markup)


def attributes(pairs):
    return "".join(' %s="%s"' % (key, value) for key, value in pairs)


def expand(text, folder=None):
    """text with every emoji <image> replaced by the inlined figure."""
    folder = emoji_folder(folder)
    count = [0]

    def replace(match):
        attrs = dict(ATTRIBUTE.findall(match.group(1) or match.group(2) or ""))
        href = attrs.pop("href", None) or attrs.pop("xlink:href", None) or ""
        if not href.startswith("emoji:"):
            return match.group(0)
        name = href[len("emoji:"):]
        for needed in ("width", "height"):
            if needed not in attrs:
                raise ComposeError("emoji:%s has no %s" % (name, needed))
        root, inner = figure(name, folder)
        count[0] += 1
        prefix = "e%d-%s-" % (count[0], name)
        box = [(key, attrs.pop(key)) for key in BOX if key in attrs]
        box.append(("viewBox", root.get("viewBox", "0 0 32 32")))
        if "fill" in root:
            box.append(("fill", root["fill"]))
        nested = "<svg%s>%s</svg>" % (attributes(box), prefixed(inner, prefix))
        return "<g%s>%s</g>" % (attributes(attrs.items()), nested) if attrs else nested

    return IMAGE.sub(replace, text)


def main(argv):
    parser = argparse.ArgumentParser(description="Inline the emoji figures an SVG picture names.")
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--emoji", help="the set's icons/modern folder")
    args = parser.parse_args(argv[1:])
    try:
        with open(args.source, encoding="utf-8") as f:
            text = expand(f.read(), args.emoji)
    except (ComposeError, OSError, UnicodeDecodeError) as error:
        print("%s: %s" % (args.source, error), file=sys.stderr)
        return 1
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
