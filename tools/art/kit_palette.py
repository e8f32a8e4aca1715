"""The art kit's colours and the fills made of them: the palette and style constants, colour sums (`colour`,
`shade`, `mix`, `edge`), the gradients every surface has (`surface`, `vertical`, `horizontal`, `glossy`,
`metal`, `glass`) and the textures drawn as patterns (`stripes`, `dots`, `wafer`, `wood`). A fill builder
takes the Picture first, registers its definition there once and returns its url(). Needs kit_markup.
"""
from .kit_markup import _num, el


# --- palette ---------------------------------------------------------------------------------------------

# Each colour: (light, base, dark). Only these and their shades (shade()) are used.
PALETTE = {
    "pink": ("#ffd9e6", "#f7a8c4", "#d8739a"),         # candy pink
    "strawberry": ("#ff8a94", "#e8424f", "#b02a3a"),   # strawberry red
    "lemon": ("#fff3b0", "#ffd84d", "#e0a824"),
    "mint": ("#c9f4df", "#7fd9b0", "#3fa77c"),
    "sky": ("#d8f0ff", "#8fcdf2", "#4f97c9"),
    "chocolate": ("#a8714f", "#7a4a32", "#4f2d1f"),
    "cream": ("#fffaf0", "#fbeed6", "#e3cba4"),
    "wafer": ("#f3d3a0", "#dcaa6a", "#b07c42"),
    "lavender": ("#eadcff", "#c4a8ec", "#8e6cc4"),
    "white": ("#ffffff", "#f7f3f0", "#d9cfc8"),
    "grey": ("#e4e2e6", "#b9b6bf", "#7f7b88"),         # metal and stone
    "grass": ("#c4ee9a", "#86cf63", "#4f9a3f"),
}
INK = "#5b3a2e"                # outlines and dark lines, usually at 70 % opacity
SHADOW = "#4a2a1e"             # soft shadows, at about 25 %
FONT = "CandyForest Kai"      # the font the game ships (LXGW WenKai Bold, cut down); words in pictures use it
OUTLINE = 3                    # outline weight at design size
THUMB_OUTLINE = 2              # at thumbnail size (72 px)


def colour(name_or_hex, tone=1):
    """A palette colour by name and tone (0 light, 1 base, 2 dark), or a hex colour as it is."""
    if name_or_hex.startswith("#"):
        return name_or_hex
    return PALETTE[name_or_hex][tone]


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in rgb)


def shade(name_or_hex, amount):
    """The colour lightened (amount > 0, towards white) or darkened (amount < 0, towards INK), 0..1."""
    base = _rgb(colour(name_or_hex))
    target = (255, 255, 255) if amount > 0 else _rgb(INK)
    a = abs(amount)
    return _hex(tuple(b + (t - b) * a for b, t in zip(base, target)))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ca, cb = _rgb(colour(a)), _rgb(colour(b))
    return _hex(tuple(x + (y - x) * t for x, y in zip(ca, cb)))


def edge(fill):
    """The outline colour of a fill: a darker shade of it."""
    if fill in PALETTE:
        return shade(PALETTE[fill][2], -0.25)
    return shade(fill, -0.45)


# --- surfaces: gradients ---------------------------------------------------------------------------------

def surface(p, fill, light=0.35, dark=0.18):
    """url() of a soft diagonal gradient on fill: lighter to the upper left, darker down-right."""
    base = colour(fill)
    top, bottom = shade(base, light), shade(base, -dark)

    def markup(i):
        return el("linearGradient", el("stop", offset=0, stop_color=top) + el("stop", offset=0.55, stop_color=base)
                  + el("stop", offset=1, stop_color=bottom), id=i, x1=0, y1=0, x2=0.7, y2=1)
    return "url(#%s)" % p.define(("surface", base, light, dark), markup)


def _linear(p, stops, x2, y2):
    """url() of a linear gradient along (0, 0)-(x2, y2) of the box through stops [(offset, colour)]."""
    def markup(i):
        return el("linearGradient", "".join(el("stop", offset=o, stop_color=c) for o, c in stops),
                  id=i, x1=0, y1=0, x2=x2, y2=y2)
    return "url(#%s)" % p.define(("linear", tuple(stops), x2, y2), markup)


def vertical(p, top, bottom, middle=None):
    """url() of a top-to-bottom gradient (skies, walls, floors)."""
    return _linear(p, [(0, colour(top))] + ([(0.5, colour(middle))] if middle else []) + [(1, colour(bottom))], 0, 1)


def horizontal(p, left, right, middle=None):
    """url() of a left-to-right gradient (cylinders, metal)."""
    return _linear(p, [(0, colour(left))] + ([(0.45, colour(middle))] if middle else []) + [(1, colour(right))], 1, 0)


def glossy(p, fill):
    """url() of a round candy gradient: a bright spot up-left fading to the fill's dark edge."""
    base = colour(fill)

    def markup(i):
        return el("radialGradient", el("stop", offset=0, stop_color=shade(base, 0.7))
                  + el("stop", offset=0.45, stop_color=base) + el("stop", offset=1, stop_color=shade(base, -0.25)),
                  id=i, cx=0.35, cy=0.3, r=0.75, fx=0.3, fy=0.25)
    return "url(#%s)" % p.define(("glossy", base), markup)


def metal(p, fill="grey"):
    """url() of a brushed metal sheen: light bands across a cool grey."""
    base = colour(fill)

    def markup(i):
        stops = [(0, shade(base, 0.5)), (0.3, base), (0.5, shade(base, 0.6)), (0.75, shade(base, -0.15)),
                 (1, shade(base, 0.2))]
        return el("linearGradient", "".join(el("stop", offset=o, stop_color=c) for o, c in stops),
                  id=i, x1=0, y1=0, x2=1, y2=1)
    return "url(#%s)" % p.define(("metal", base), markup)


def glass(p):
    """url() of a glass pane: pale sky, see-through, brighter up-left."""
    def markup(i):
        return el("linearGradient", el("stop", offset=0, stop_color="#ffffff", stop_opacity=0.85)
                  + el("stop", offset=0.4, stop_color=PALETTE["sky"][0], stop_opacity=0.55)
                  + el("stop", offset=1, stop_color=PALETTE["sky"][1], stop_opacity=0.45), id=i, x1=0, y1=0, x2=0.8,
                  y2=1)
    return "url(#%s)" % p.define(("glass",), markup)


# --- textures (patterns) ---------------------------------------------------------------------------------

def stripes(p, a, b, width=24, angle=0):
    """url() of stripes of two colours, width px each, turned by angle degrees (wallpaper, candy)."""
    ca, cb = colour(a), colour(b)

    def markup(i):
        return el("pattern", el("rect", width=width * 2, height=width * 2, fill=ca)
                  + el("rect", width=width, height=width * 2, fill=cb),
                  id=i, width=width * 2, height=width * 2, patternUnits="userSpaceOnUse",
                  patternTransform="rotate(%s)" % _num(angle))
    return "url(#%s)" % p.define(("stripes", ca, cb, width, angle), markup)


def dots(p, ground, dot, spacing=48, r=6, colours=None):
    """url() of candy dots on ground (colours: several dot colours in turn)."""
    colours = [colour(c) for c in (colours or [dot])]
    cg = colour(ground)

    def markup(i):
        body = el("rect", width=spacing * 2, height=spacing * 2, fill=cg)
        spots = [(spacing / 2, spacing / 2), (spacing * 1.5, spacing * 1.5), (spacing * 1.5, spacing / 2),
                 (spacing / 2, spacing * 1.5)]
        for k, (sx, sy) in enumerate(spots[:2] if len(colours) == 1 else spots):
            body += el("circle", cx=sx, cy=sy, r=r, fill=colours[k % len(colours)])
        return el("pattern", body, id=i, width=spacing * 2, height=spacing * 2, patternUnits="userSpaceOnUse")
    return "url(#%s)" % p.define(("dots", cg, tuple(colours), spacing, r), markup)


def wafer(p, fill="wafer", cell=28):
    """url() of a wafer grid: light squares with darker grooves (walls, cones, biscuits)."""
    base = colour(fill)

    def markup(i):
        body = (el("rect", width=cell, height=cell, fill=shade(base, 0.15))
                + el("path", d="M0 0H%sM0 0V%s" % (_num(cell), _num(cell)), stroke=shade(base, -0.25), stroke_width=3)
                + el("path", d="M2 %sH%s" % (_num(cell - 3), _num(cell - 2)), stroke=shade(base, 0.4),
                     stroke_width=1.5))
        return el("pattern", body, id=i, width=cell, height=cell, patternUnits="userSpaceOnUse")
    return "url(#%s)" % p.define(("wafer", base, cell), markup)


def wood(p, fill="wafer", plank=None):
    """url() of wood with grain: soft wavy darker lines on fill; plank > 0 adds plank seams that far apart."""
    base = colour(fill)
    size = plank or 120

    def markup(i):
        body = el("rect", width=size, height=size, fill=base)
        for k in range(4):
            y0 = size * (k + 0.5) / 4
            body += el("path", d="M0 %s C %s %s %s %s %s %s" % (_num(y0), _num(size * 0.3), _num(y0 - 6),
                       _num(size * 0.6), _num(y0 + 6), _num(size), _num(y0)),
                       stroke=shade(base, -0.18), stroke_width=2, fill="none", opacity=0.6)
        if plank:
            body += el("path", d="M0 0H%s" % _num(size), stroke=shade(base, -0.35), stroke_width=3)
        return el("pattern", body, id=i, width=size, height=size, patternUnits="userSpaceOnUse")
    return "url(#%s)" % p.define(("wood", base, plank), markup)
