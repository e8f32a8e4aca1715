"""The art kit's markup: SVG elements from keywords (`el`, `group`, `attrs`, numbers written short by
`_num`), `Picture` (one SVG with its definitions, each registered once), and what is done to whole
pictures: the pressed twin of a button (`pressed`, `write_pair`) and one picture placed inside another
(`inline`). Needs compose.py (for `inline`'s ids); otherwise the standard library only.
"""
import os
import re
from xml.sax.saxutils import escape

from .compose import prefixed


# --- elements and the picture ----------------------------------------------------------------------------

def _num(value):
    if isinstance(value, float):
        text = ("%.2f" % value).rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


def attrs(**keys):
    """SVG attributes from keywords (trailing underscore dropped, other underscores become dashes)."""
    out = []
    for key, value in keys.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if name == "xlink-href":
            name = "xlink:href"
        out.append(' %s="%s"' % (name, escape(_num(value), {'"': "&quot;"})))
    return "".join(out)


def el(tag, body=None, **keys):
    """One element: <tag attrs/> or <tag attrs>body</tag>."""
    if body is None:
        return "<%s%s/>" % (tag, attrs(**keys))
    return "<%s%s>%s</%s>" % (tag, attrs(**keys), body, tag)


def group(*children, **keys):
    return el("g", "".join(children), **keys)


class Picture:
    """One SVG picture of width x height design pixels: its definitions and its body."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._defs = {}
        self._body = []

    def define(self, key, markup_for_id):
        """Registers a definition once under key; markup_for_id(id) gives its markup. Returns the id."""
        if key not in self._defs:
            ident = "d%d" % (len(self._defs) + 1)
            self._defs[key] = (ident, markup_for_id(ident))
        return self._defs[key][0]

    def add(self, *markup):
        self._body.extend(m for m in markup if m)
        return self

    def svg(self):
        defs = "".join(markup for _, markup in self._defs.values())
        head = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%d" height="%d" viewBox="0 0 %d %d">' % (self.width, self.height, self.width, self.height))
        return head + ("<defs>%s</defs>" % defs if defs else "") + "\n".join([""] + self._body + [""]) + "</svg>\n"

    def write(self, path):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(self.svg())
        return path


# --- variants --------------------------------------------------------------------------------------------

PRESSED_FILTER = ('<filter id="cf-pressed"><feComponentTransfer><feFuncR type="linear" slope="0.8"/>'
                  '<feFuncG type="linear" slope="0.8"/><feFuncB type="linear" slope="0.8"/>'
                  '</feComponentTransfer></filter>')


def pressed(svg_text, drop=2):
    """The pressed picture of a button's SVG: the same, darker and drop px lower."""
    start = svg_text.index(">", svg_text.index("<svg")) + 1
    end = svg_text.rindex("</svg>")
    return (svg_text[:start] + "<defs>" + PRESSED_FILTER + "</defs>"
            + '<g transform="translate(0 %s)" filter="url(#cf-pressed)">' % _num(drop)
            + svg_text[start:end] + "</g>" + svg_text[end:])


def write_pair(path, picture, pressed_path=None):
    """Writes a button's picture and its pressed variant (default name: X_pressed.svg beside X.svg)."""
    picture.write(path)
    pressed_path = pressed_path or path[:-4] + "_pressed.svg"
    with open(pressed_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(pressed(picture.svg()))
    return path, pressed_path


def inline(svg_text, x, y, prefix):
    """A whole SVG picture placed at x, y inside another, its ids moved under prefix (kit sheets, demos)."""
    start = svg_text.index(">", svg_text.index("<svg")) + 1
    head = svg_text[svg_text.index("<svg"):start]
    size = dict(re.findall(r'(width|height|viewBox)="([^"]*)"', head))
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s">%s</svg>' % (
        _num(x), _num(y), size["width"], size["height"],
        size.get("viewBox", "0 0 %s %s" % (size["width"], size["height"])),
        prefixed(svg_text[start:svg_text.rindex("</svg>")], prefix))
