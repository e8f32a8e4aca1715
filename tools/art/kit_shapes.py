"""The art kit's shapes: the rounded object most things are built on, round glossy sweets and knobs, words
in the game's font, emoji figures (standing on the ground with their shadow, or not), and the clue symbols
a lock's pictures and its clue elsewhere draw alike (the tool box's shapes, the phone's card suits, the
yellow chest's moon, star and sun, the lollies' flavours). Needs kit_markup, kit_palette and kit_lines.
"""
import math
from xml.sax.saxutils import escape

from .kit_lines import glint, outline, shadow
from .kit_markup import _num, el, group
from .kit_palette import FONT, INK, OUTLINE, colour, glossy, shade, surface


# --- shapes ----------------------------------------------------------------------------------------------

def rounded(p, x, y, w, h, fill, radius=16, weight=OUTLINE, gradient=True, **keys):
    """A rounded rectangle with the surface gradient and the outline: the base of most objects."""
    return el("rect", x=x, y=y, width=w, height=h, rx=radius, fill=surface(p, fill) if gradient else colour(fill),
              **outline(fill, weight), **keys)


def candy_disc(p, cx, cy, r, fill, weight=OUTLINE):
    """A round glossy sweet: gradient, outline and glint."""
    return (el("circle", cx=cx, cy=cy, r=r, fill=glossy(p, fill), **outline(fill, weight))
            + glint(cx - r * 0.35, cy - r * 0.4, r * 0.5, r * 0.25))


def text(x, y, words, size=28, fill=INK, anchor="middle", weight="bold", **keys):
    """Words in the game's font, centred on x by default; y is the baseline."""
    return el("text", escape(words), x=x, y=y, font_family=FONT, font_size=size, font_weight=weight,
              text_anchor=anchor, fill=fill, **keys)


def emoji(name, x, y, w, h=None, flip=False, opacity=None):
    """A figure of the emoji set (expanded by the build into vector), optionally mirrored."""
    h = w if h is None else h
    image = el("image", href="emoji:" + name, x=0 if flip else x, y=y, width=w, height=h)
    if flip:
        return group(image, transform="translate(%s 0) scale(-1 1)" % _num(x + w), opacity=opacity)
    return group(image, opacity=opacity) if opacity is not None else image


def figure(p, name, x, y, w, h=None, flip=False, shadow_opacity=0.25):
    """An emoji figure standing on the ground: its soft shadow under its feet, a little to the right."""
    h = w if h is None else h
    return (shadow(p, x + w * 0.55, y + h * 0.96, w * 0.38, max(6, h * 0.06), shadow_opacity)
            + emoji(name, x, y, w, h, flip))


def knob(p, cx, cy, r=10, fill="lemon"):
    """A round glossy knob or handle."""
    return candy_disc(p, cx, cy, r, fill, weight=2)


# --- clue symbols: a lock's pictures and the clue elsewhere draw them alike ------------------------------

def _star_points(cx, cy, r, inner=0.45, points=5):
    out = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.pi / 2 + i * math.pi / points
        out.append("%s %s" % (_num(cx + rr * math.cos(a)), _num(cy - rr * math.sin(a))))
    return "M" + " L".join(out) + " Z"


def _heart_path(cx, cy, r):
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        _num(cx), _num(cy + r * 0.9), _num(cx - r * 1.3), _num(cy + r * 0.05), _num(cx - r * 0.7), _num(cy - r * 1.05),
        _num(cx), _num(cy - r * 0.4), _num(cx + r * 0.7), _num(cy - r * 1.05), _num(cx + r * 1.3), _num(cy + r * 0.05),
        _num(cx), _num(cy + r * 0.9)))


TOOL_SHAPES = ("circle", "triangle", "square", "star", "heart")     # the tool box's pictures 1 to 5


def tool_shape(kind, cx, cy, size, fill=INK):
    """One of the tool box's shapes, all in one colour so that only the shape tells them apart (the
    unicorn's sign repeats them): size is the width of the square it fills."""
    r = size / 2
    d = {"circle": "M%s %s a%s %s 0 1 0 0.1 0 Z" % (_num(cx), _num(cy - r * 0.85), _num(r * 0.85), _num(r * 0.85)),
         "triangle": "M%s %s L%s %s L%s %s Z" % (_num(cx), _num(cy - r * 0.9), _num(cx + r * 0.95), _num(cy + r * 0.75),
                                               _num(cx - r * 0.95), _num(cy + r * 0.75)),
         "square": "M%s %s h%s v%s h%s Z" % (_num(cx - r * 0.75), _num(cy - r * 0.75), _num(r * 1.5), _num(r * 1.5),
                                             _num(-r * 1.5)),
         "star": _star_points(cx, cy + r * 0.08, r),
         "heart": _heart_path(cx, cy, r * 0.95)}
    assert kind in d, "no tool shape %r: use one of %s" % (kind, ", ".join(TOOL_SHAPES))
    return el("path", d=d[kind], fill=colour(fill), stroke=shade(fill, -0.3), stroke_width=2, stroke_linejoin="round")


SUITS = ("spade", "heart", "diamond")        # the street phone's pictures 1 to 3


def suit(kind, cx, cy, size):
    """A card suit of the street phone's lock and the pizza box's number: the spade black, heart and
    diamond red."""
    r = size / 2
    black, red = "#2c2630", colour("strawberry", 1)
    if kind == "spade":
        body = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            _num(cx), _num(cy - r * 0.95), _num(cx + r * 0.2), _num(cy - r * 0.5), _num(cx + r * 1.05),
            _num(cy - r * 0.1), _num(cx + r * 0.55), _num(cy + r * 0.45), _num(cx + r * 0.25), _num(cy + r * 0.7),
            _num(cx - r * 0.25), _num(cy + r * 0.7), _num(cx), _num(cy + r * 0.25)))
        left = body.replace("M", "M", 1)
        stem = "M%s %s L%s %s L%s %s Z" % (_num(cx), _num(cy + r * 0.1), _num(cx + r * 0.3), _num(cy + r * 0.95),
                                           _num(cx - r * 0.3), _num(cy + r * 0.95))
        mirror = "translate(%s 0) scale(-1 1)" % _num(2 * cx)
        return group(el("path", d=left, fill=black), el("path", d=left, fill=black, transform=mirror),
                     el("path", d=stem, fill=black))
    if kind == "heart":
        return el("path", d=_heart_path(cx, cy, r * 0.8), fill=red, stroke=shade(red, -0.3), stroke_width=2)
    assert kind == "diamond", "no suit %r: use one of %s" % (kind, ", ".join(SUITS))
    return el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(cx), _num(cy - r), _num(cx + r * 0.7), _num(cy),
                                                           _num(cx), _num(cy + r), _num(cx - r * 0.7), _num(cy)),
              fill=red, stroke=shade(red, -0.3), stroke_width=2, stroke_linejoin="round")


SKY_SYMBOLS = ("moon", "star", "sun")        # the yellow chest's bottom drawer, pictures 1 to 3


def sky_symbol(kind, cx, cy, size):
    """The yellow chest's bottom drawer and the witch's tombstone: a crescent moon, a star, a sun."""
    r = size / 2
    if kind == "moon":
        return el("path", d="M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z" % (
            _num(cx + r * 0.35), _num(cy - r * 0.85), _num(r * 0.9), _num(r * 0.9), _num(cx + r * 0.35),
            _num(cy + r * 0.85), _num(r * 0.7), _num(r * 0.7), _num(cx + r * 0.35), _num(cy - r * 0.85)),
                  fill=colour("lemon", 1), stroke=colour("lemon", 2), stroke_width=2)
    if kind == "star":
        return el("path", d=_star_points(cx, cy + r * 0.06, r * 0.95), fill=colour("lemon", 1),
                  stroke=colour("lemon", 2), stroke_width=2, stroke_linejoin="round")
    assert kind == "sun", "no sky symbol %r: use one of %s" % (kind, ", ".join(SKY_SYMBOLS))
    rays = "".join(el("path", d="M%s %s L%s %s" % (_num(cx + r * 0.62 * math.cos(a)), _num(cy + r * 0.62 * math.sin(a)),
                                                   _num(cx + r * 0.95 * math.cos(a)),
                                                   _num(cy + r * 0.95 * math.sin(a))),
                      stroke="#f08a24", stroke_width=max(3, r * 0.12), stroke_linecap="round")
                   for a in (i * math.pi / 6 for i in range(12)))
    return group(rays, el("circle", cx=cx, cy=cy, r=r * 0.5, fill="#f5a623", stroke="#d9771a", stroke_width=2))


FLAVOURS = {"strawberry": ("strawberry", "strawberry"), "lemon": ("lemon", "lemon"),   # colour, emoji
            "mint": ("mint", "herb")}


def flavour(kind, x, y, size):
    """The fruit of an ice lolly's flavour (the blue chest's middle drawer and the lollies on the wall)."""
    assert kind in FLAVOURS, "no flavour %r: use one of %s" % (kind, ", ".join(FLAVOURS))
    return emoji(FLAVOURS[kind][1], x - size / 2, y - size / 2, size)
