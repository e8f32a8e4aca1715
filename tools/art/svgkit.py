"""The shared art kit: the candy forest's palette, surfaces, outlines, shadows, textures and the builders
of the things many pictures share. Every picture of res/ is an SVG drawn from these; the build rasterises
it (tools/art/rasterise.py). tools/art/README.md documents each builder with an example.

    from art import svgkit as k
    p = k.Picture(440, 440)
    p.add(k.shadow(p, 220, 390, 150, 22))
    p.add(k.rounded(p, 80, 120, 280, 240, "pink", radius=40))
    p.add(k.emoji("key", 150, 150, 140))
    p.write(path)

A builder takes the Picture first (it registers its gradients, patterns and filters there, each once) and
returns SVG markup as a string; coordinates are design pixels. Light comes from the upper left: surfaces
are lighter there and shadows fall down-right. Standard library only.
"""
import math
import os
from xml.sax.saxutils import escape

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


# --- the picture -----------------------------------------------------------------------------------------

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
        stops = [(0, shade(base, 0.5)), (0.3, base), (0.5, shade(base, 0.6)), (0.75, shade(base, -0.15)), (1, shade(base, 0.2))]
        return el("linearGradient", "".join(el("stop", offset=o, stop_color=c) for o, c in stops),
                  id=i, x1=0, y1=0, x2=1, y2=1)
    return "url(#%s)" % p.define(("metal", base), markup)


def glass(p):
    """url() of a glass pane: pale sky, see-through, brighter up-left."""
    def markup(i):
        return el("linearGradient", el("stop", offset=0, stop_color="#ffffff", stop_opacity=0.85)
                  + el("stop", offset=0.4, stop_color=PALETTE["sky"][0], stop_opacity=0.55)
                  + el("stop", offset=1, stop_color=PALETTE["sky"][1], stop_opacity=0.45), id=i, x1=0, y1=0, x2=0.8, y2=1)
    return "url(#%s)" % p.define(("glass",), markup)


# --- outlines, shadows, glints ---------------------------------------------------------------------------

def outline(fill, weight=OUTLINE):
    """Stroke keywords for el(): the outline of a thing filled with fill."""
    return {"stroke": edge(fill), "stroke_width": weight, "stroke_linejoin": "round", "stroke_linecap": "round"}


def ink_line(weight=OUTLINE, opacity=0.7):
    """Stroke keywords for a dark drawn line in INK."""
    return {"stroke": INK, "stroke_opacity": opacity, "stroke_width": weight, "stroke_linejoin": "round",
            "stroke_linecap": "round", "fill": "none"}


def blur(p, deviation=6):
    """url() of a Gaussian blur filter (for shadows and glows)."""
    def markup(i):
        return el("filter", el("feGaussianBlur", stdDeviation=deviation), id=i, x="-50%", y="-50%", width="200%", height="200%")
    return "url(#%s)" % p.define(("blur", deviation), markup)


def shadow(p, cx, cy, rx, ry, opacity=0.25, deviation=6):
    """A soft contact shadow: a blurred dark ellipse, to put under (and a little right of) a thing."""
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=SHADOW, opacity=opacity, filter=blur(p, deviation))


def drop_shadow(p, markup, dx=6, dy=8, opacity=0.25, deviation=6):
    """The shape of markup again as a blurred dark shadow offset down-right (draw it before markup)."""
    def flat(i):
        return el("filter", el("feFlood", flood_color=SHADOW, flood_opacity=opacity)
                  + el("feComposite", in2="SourceAlpha", operator="in") + el("feGaussianBlur", stdDeviation=deviation),
                  id=i, x="-30%", y="-30%", width="160%", height="160%")
    return group(markup, filter="url(#%s)" % p.define(("dropshadow", opacity, deviation), flat),
                 transform="translate(%s %s)" % (_num(dx), _num(dy)))


def glint(x, y, w, h, opacity=0.7, angle=-30):
    """A white highlight on a glossy thing: a slanted soft ellipse."""
    return el("ellipse", cx=x, cy=y, rx=w / 2, ry=h / 2, fill="#ffffff", opacity=opacity,
              transform="rotate(%s %s %s)" % (_num(angle), _num(x), _num(y)))


def highlight_stroke(d, weight=4, opacity=0.6):
    """A white stroke along path d: the shine along the upper-left edge of a glossy thing."""
    return el("path", d=d, fill="none", stroke="#ffffff", stroke_width=weight, stroke_opacity=opacity,
              stroke_linecap="round")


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
    return shadow(p, x + w * 0.55, y + h * 0.96, w * 0.38, max(6, h * 0.06), shadow_opacity) + emoji(name, x, y, w, h, flip)


# --- textures (patterns) ---------------------------------------------------------------------------------

def stripes(p, a, b, width=24, angle=0):
    """url() of stripes of two colours, width px each, turned by angle degrees (wallpaper, candy)."""
    ca, cb = colour(a), colour(b)

    def markup(i):
        return el("pattern", el("rect", width=width * 2, height=width * 2, fill=ca) + el("rect", width=width, height=width * 2, fill=cb),
                  id=i, width=width * 2, height=width * 2, patternUnits="userSpaceOnUse",
                  patternTransform="rotate(%s)" % _num(angle))
    return "url(#%s)" % p.define(("stripes", ca, cb, width, angle), markup)


def dots(p, ground, dot, spacing=48, r=6, colours=None):
    """url() of candy dots on ground (colours: several dot colours in turn)."""
    colours = [colour(c) for c in (colours or [dot])]
    cg = colour(ground)

    def markup(i):
        body = el("rect", width=spacing * 2, height=spacing * 2, fill=cg)
        spots = [(spacing / 2, spacing / 2), (spacing * 1.5, spacing * 1.5), (spacing * 1.5, spacing / 2), (spacing / 2, spacing * 1.5)]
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
                + el("path", d="M2 %sH%s" % (_num(cell - 3), _num(cell - 2)), stroke=shade(base, 0.4), stroke_width=1.5))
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


def icing_drips(x, y, w, depth=18, count=None, fill="#ffffff"):
    """A band of white icing along a top edge at y, with rounded drips hanging down."""
    count = count or max(3, int(w / 46))
    step = w / count
    d = "M%s %s H%s V%s" % (_num(x), _num(y - 6), _num(x + w), _num(y + 4))
    for k in range(count, 0, -1):
        right = x + k * step
        mid = right - step / 2
        deep = depth * (0.6 + 0.4 * ((k * 7) % 3) / 2)
        d += " Q%s %s %s %s" % (_num(right - step * 0.1), _num(y + 4), _num(mid + step * 0.18), _num(y + deep))
        d += " A%s %s 0 0 1 %s %s" % (_num(step * 0.18), _num(step * 0.18), _num(mid - step * 0.18), _num(y + deep))
        d += " Q%s %s %s %s" % (_num(right - step * 0.9), _num(y + 4), _num(right - step), _num(y + 4))
    d += " Z"
    return el("path", d=d, fill=fill, stroke=PALETTE["white"][2], stroke_width=1.5, stroke_linejoin="round")


# --- scenery: rooms and outdoors ------------------------------------------------------------------------

WALLPAPERS = ("stripes", "dots", "wafer", "plain")


def wallpaper(p, kind, fill):
    """url() (or colour) of a back wall: candy stripes, candy dots, wafer panels or plain."""
    if kind == "stripes":
        return stripes(p, shade(fill, 0.55), shade(fill, 0.25), width=30)
    if kind == "dots":
        return dots(p, shade(fill, 0.55), None, spacing=56, r=7, colours=[shade(fill, -0.05), "#ffffff", PALETTE["mint"][1], PALETTE["lemon"][1]])
    if kind == "wafer":
        return wafer(p, fill, cell=44)
    return surface(p, fill)


def room_indoor(p, w, h, floor_y=None, wall="pink", paper="stripes", floor="wafer", vanish=None):
    """A room: back wall with wallpaper and a soft light from the upper left, skirting, a floor in
    perspective (planks converging on vanish, default the wall's centre)."""
    floor_y = floor_y if floor_y is not None else round(h * 0.68)
    vx = w / 2 if vanish is None else vanish
    out = [el("rect", width=w, height=floor_y, fill=wallpaper(p, paper, colour(wall)))]
    light = p.define(("roomlight", w, h), lambda i: el(
        "radialGradient", el("stop", offset=0, stop_color="#ffffff", stop_opacity=0.45)
        + el("stop", offset=1, stop_color="#ffffff", stop_opacity=0), id=i, cx=0.15, cy=0.1, r=0.9))
    out.append(el("rect", width=w, height=floor_y, fill="url(#%s)" % light))
    dusk = p.define(("dusk",), lambda i: el("linearGradient", el("stop", offset=0, stop_color=SHADOW, stop_opacity=0)
                                             + el("stop", offset=1, stop_color=SHADOW, stop_opacity=0.2), id=i, x1=0, y1=0, x2=0, y2=1))
    out.append(el("rect", y=floor_y - 60, width=w, height=60, fill="url(#%s)" % dusk))
    fb = colour(floor)
    out.append(el("rect", y=floor_y, width=w, height=h - floor_y, fill=vertical(p, shade(fb, 0.1), shade(fb, -0.25))))
    for k in range(-8, 9):
        bottom_x = vx + k * w / 7
        top_x = vx + k * w / 7 * 0.45
        out.append(el("path", d="M%s %s L%s %s" % (_num(top_x), _num(floor_y), _num(bottom_x), _num(h)),
                      stroke=shade(fb, -0.3), stroke_width=2, opacity=0.55))
    gap = 26
    y = floor_y + 18
    while y < h:
        out.append(el("path", d="M0 %s H%s" % (_num(y), _num(w)), stroke=shade(fb, -0.3), stroke_width=1.5, opacity=0.35))
        gap *= 1.35
        y += gap
    skirting = shade(wall, -0.35)
    out.append(el("rect", y=floor_y - 14, width=w, height=16, fill=vertical(p, shade(skirting, 0.3), skirting)))
    out.append(el("path", d="M0 %sH%s" % (_num(floor_y + 2), _num(w)), stroke=shade(skirting, -0.4), stroke_width=2, opacity=0.6))
    return group(*out)


def cloud(p, cx, cy, size=1.0, opacity=0.95):
    """A soft round cloud, lit from above."""
    blobs = [(-40, 8, 30), (-8, -10, 40), (30, 0, 32), (58, 12, 22), (0, 16, 34)]
    body = "".join(el("circle", cx=cx + dx * size, cy=cy + dy * size, r=r * size) for dx, dy, r in blobs)
    return group(group(body, fill=PALETTE["sky"][1], opacity=0.35, transform="translate(4 8)", filter=blur(p, 4)),
                 group(body, fill=vertical(p, "#ffffff", "#eef6ff")), opacity=opacity)


def lollipop_tree(p, x, ground_y, height, fill="pink", swirl="white", fade=0.0):
    """A candy-forest tree: a striped stick and a round swirled lollipop top; fade pales it (farther back)."""
    r = height * 0.3
    cx, cy = x, ground_y - height + r
    out = [shadow(p, x + r * 0.3, ground_y, r * 0.6, r * 0.12)]
    out.append(el("rect", x=x - height * 0.03, y=cy, width=height * 0.06, height=ground_y - cy,
                  fill=stripes(p, "#ffffff", PALETTE["strawberry"][1], width=max(4, height * 0.03), angle=35),
                  **outline("cream", 2)))
    out.append(el("circle", cx=cx, cy=cy, r=r, fill=glossy(p, fill), **outline(fill)))
    turns = 3
    d = "M%s %s" % (_num(cx), _num(cy))
    for k in range(1, 60):
        a = k / 60 * turns * 2 * math.pi
        rr = r * 0.88 * k / 60
        d += " L%s %s" % (_num(cx + rr * math.cos(a)), _num(cy + rr * math.sin(a)))
    out.append(el("path", d=d, fill="none", stroke=colour(swirl), stroke_width=max(3, r * 0.14), stroke_linecap="round", opacity=0.8))
    out.append(glint(cx - r * 0.4, cy - r * 0.45, r * 0.5, r * 0.22))
    g = group(*out)
    return group(g, opacity=1 - fade) if fade else g


def gumdrop_tree(p, x, ground_y, height, fill="mint", fade=0.0):
    """A candy-forest tree of three stacked gumdrops on a wafer trunk."""
    out = [shadow(p, x + height * 0.12, ground_y, height * 0.3, height * 0.05)]
    out.append(el("rect", x=x - height * 0.05, y=ground_y - height * 0.25, width=height * 0.1, height=height * 0.25,
                  fill=surface(p, "wafer"), **outline("wafer", 2)))
    for k, (wk, yk) in enumerate(((0.42, 0.28), (0.34, 0.52), (0.24, 0.74))):
        half = height * wk
        base = ground_y - height * yk
        top = base - height * 0.3
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (_num(x - half), _num(base), _num(x - half * 0.8), _num(top), _num(x), _num(top),
                                                    _num(x + half * 0.8), _num(top), _num(x + half), _num(base))
        out.append(el("path", d=d, fill=glossy(p, fill), **outline(fill)))
        out.append(glint(x - half * 0.35, top + height * 0.09, half * 0.35, height * 0.05))
        out.append(el("path", d="M%s %s Q%s %s %s %s" % (_num(x - half * 0.85), _num(base - 3), _num(x), _num(base + 6), _num(x + half * 0.85), _num(base - 3)),
                      fill="none", stroke="#ffffff", stroke_width=3, opacity=0.55, stroke_dasharray="2 9", stroke_linecap="round"))
    g = group(*out)
    return group(g, opacity=1 - fade) if fade else g


def room_outdoor(p, w, h, horizon=None, path=True, trees=True):
    """Outdoors: a sky gradient with soft clouds, pale far trees, grass with highlights, a path."""
    horizon = horizon if horizon is not None else round(h * 0.62)
    out = [el("rect", width=w, height=horizon + 4, fill=vertical(p, "#9fd6f7", "#e6f6ff"))]
    out.append(cloud(p, w * 0.22, h * 0.12, size=w / 640))
    out.append(cloud(p, w * 0.78, h * 0.2, size=w / 900, opacity=0.85))
    if trees:
        for k, fx in enumerate((0.08, 0.3, 0.55, 0.8, 0.95)):
            kind = lollipop_tree if k % 2 else gumdrop_tree
            fill = ("mint", "pink", "lemon", "lavender", "mint")[k]
            out.append(kind(p, w * fx, horizon + 6, h * 0.14, fill=fill, fade=0.45))
    grass = PALETTE["grass"]
    out.append(el("path", d="M0 %s Q%s %s %s %s V%s H0 Z" % (_num(horizon), _num(w * 0.5), _num(horizon - 16), _num(w), _num(horizon), _num(h)),
                  fill=vertical(p, grass[0], grass[2], grass[1])))
    for k in range(22):
        gx = (k * 97) % w
        gy = horizon + 20 + ((k * 53) % max(1, int(h - horizon - 30)))
        out.append(el("path", d="M%s %s q4 -14 8 0 q4 -10 8 0" % (_num(gx), _num(gy)), fill="none",
                      stroke=grass[0], stroke_width=2.5, opacity=0.8, stroke_linecap="round"))
    if path:
        top_w, bottom_w = w * 0.08, w * 0.42
        d = "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            _num(w / 2 - top_w / 2), _num(horizon), _num(w * 0.4), _num(horizon + (h - horizon) * 0.5), _num(w / 2 - bottom_w / 2), _num(h),
            _num(w / 2 + bottom_w / 2), _num(h), _num(w * 0.62), _num(horizon + (h - horizon) * 0.5), _num(w / 2 + top_w / 2), _num(horizon))
        out.append(el("path", d=d, fill=vertical(p, PALETTE["wafer"][0], PALETTE["wafer"][1]), **outline("wafer", 2)))
    return group(*out)


# --- furniture parts -------------------------------------------------------------------------------------

def knob(p, cx, cy, r=10, fill="lemon"):
    """A round glossy knob or handle."""
    return candy_disc(p, cx, cy, r, fill, weight=2)


def drawer(p, x, y, w, h, fill="wafer", open_=False, depth=None, inside=None):
    """A drawer front with a knob in a cabinet opening x, y, w, h. Open: pulled out and lower, its dark
    inside showing (inside: markup drawn in it, e.g. a found thing)."""
    hole = el("rect", x=x, y=y, width=w, height=h, rx=6, fill=shade(INK, -0.2), opacity=0.85)
    if not open_:
        return group(hole, rounded(p, x + 3, y + 3, w - 6, h - 6, fill, radius=8),
                     el("rect", x=x + 12, y=y + 10, width=w - 24, height=h - 20, rx=6, fill="none", stroke=shade(fill, -0.2), stroke_width=2, opacity=0.7),
                     knob(p, x + w / 2, y + h / 2, min(12, h / 5)))
    depth = depth or h * 0.9
    grow = w * 0.05
    fx, fy, fw = x - grow, y + depth, w + grow * 2
    sides = el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(x + 2), _num(y + 2), _num(x + w - 2), _num(y + 2), _num(fx + fw), _num(fy + 8), _num(fx), _num(fy + 8)),
               fill=surface(p, shade(fill, -0.15)), **outline(fill, 2))
    floor = el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(x + 12), _num(y + 12), _num(x + w - 12), _num(y + 12),
                                                            _num(fx + fw - 12), _num(fy + 4), _num(fx + 12), _num(fy + 4)), fill=shade(fill, -0.5))
    front = group(shadow(p, fx + fw / 2 + 8, fy + h + 6, fw * 0.45, 8),
                  rounded(p, fx, fy, fw, h, fill, radius=8), knob(p, fx + fw / 2, fy + h / 2, min(12, h / 5)))
    return group(hole, sides, floor, inside or "", front)


def lid(p, x, y, w, h, fill="strawberry", open_=False, lid_h=None, inside=None):
    """A box with a lid, body at x, y, w, h. Shut: the lid sits on the body and hides it all. Open: the
    lid stands up behind, the dark inside shows (inside: markup drawn there)."""
    lid_h = lid_h or h * 0.28
    body = group(shadow(p, x + w / 2 + 10, y + h, w * 0.5, 12),
                 rounded(p, x, y, w, h, fill, radius=14),
                 highlight_stroke("M%s %s H%s" % (_num(x + 16), _num(y + 10), _num(x + w * 0.5))))
    if not open_:
        top = rounded(p, x - 8, y - lid_h * 0.6, w + 16, lid_h, shade(fill, 0.1), radius=12)
        return group(body, top, highlight_stroke("M%s %s H%s" % (_num(x + 8), _num(y - lid_h * 0.6 + 8), _num(x + w * 0.4))))
    cavity = el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(x + 8), _num(y + 8), _num(x + w - 8), _num(y + 8),
                                                             _num(x + w - 20), _num(y + 40), _num(x + 20), _num(y + 40)),
                fill=shade(INK, -0.3), opacity=0.9)
    back = y - lid_h * 0.4
    raised = el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(x - 6), _num(y + 2), _num(x + w + 6), _num(y + 2),
                                                             _num(x + w + 16), _num(back - lid_h * 1.2), _num(x - 16), _num(back - lid_h * 1.2)),
                fill=surface(p, shade(fill, -0.2)), **outline(fill))
    rim = el("rect", x=x - 2, y=y - 4, width=w + 4, height=14, rx=6, fill=surface(p, shade(fill, 0.1)), **outline(fill, 2))
    return group(raised, body, cavity, inside or "", rim)


def _doorway(x, y, w, h, arch):
    r = w / 2 if arch else 0
    if arch:
        return "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (_num(x), _num(y + h), _num(y + r), _num(r), _num(r), _num(x + w), _num(y + r), _num(y + h))
    return "M%s %s H%s V%s H%s Z" % (_num(x), _num(y), _num(x + w), _num(y + h), _num(x))


def door(p, x, y, w, h, fill="chocolate", open_=False, arch=True, inside=None, handle=True):
    """A panelled door with a glossy knob (handle=False: shut, it has none, only the hole where one
    belongs). Open: swung inwards to a narrow leaf at the left; the doorway's dark inside shows (inside:
    markup drawn there)."""
    frame_d = _doorway(x, y, w, h, arch)
    if not open_:
        inset = _doorway(x + 10, y + 10, w - 20, h - 10, arch)
        panels = "".join(el("rect", x=x + w * 0.2, y=py, width=w * 0.6, height=h * 0.22, rx=8, fill=shade(fill, -0.08),
                            stroke=shade(fill, -0.3), stroke_width=3, opacity=0.8)
                         for py in (y + h * 0.32, y + h * 0.63))
        return group(el("path", d=frame_d, fill=surface(p, fill), **outline(fill)),
                     el("path", d=inset, fill="none", stroke=shade(fill, 0.25), stroke_width=4, opacity=0.6),
                     panels, knob(p, x + w * 0.82, y + h * 0.58, max(8, w * 0.06)) if handle else
                     el("circle", cx=x + w * 0.735, cy=y + h * 0.56, r=max(3, w * 0.047), fill=shade(INK, -0.4)))
    dark = el("path", d=frame_d, fill=vertical(p, shade(INK, -0.1), shade(INK, -0.5)))
    rim = el("path", d=frame_d, fill="none", **outline(fill, OUTLINE + 3))
    top = y + (w * 0.2 if arch else 0)
    leaf = el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(x + 3), _num(top), _num(x + w * 0.2), _num(top - 12),
                                                           _num(x + w * 0.2), _num(y + h + 12), _num(x + 3), _num(y + h)),
              fill=surface(p, fill), **outline(fill))
    return group(dark, inside or "", rim, leaf, knob(p, x + w * 0.16, y + h * 0.6, max(6, w * 0.04)))


# --- locks and devices -----------------------------------------------------------------------------------

def digit_wheel(p, x, y, w, h, digit, fill="cream", size=None):
    """A code wheel showing digit in a window; the neighbours peek in above and below, as on a drum."""
    size = size or max(28, h * 0.42)
    d = int(digit) if str(digit).isdigit() else None
    above = "" if d is None else str((d + 9) % 10)
    below = "" if d is None else str((d + 1) % 10)
    cyl = horizontal(p, shade(fill, -0.25), shade(fill, -0.2), middle=shade(fill, 0.4))
    drum = vertical(p, shade(fill, -0.35), shade(fill, -0.35), middle=shade(fill, 0.45))
    clip = p.define(("clip", x, y, w, h), lambda i: el("clipPath", el("rect", x=x, y=y, width=w, height=h, rx=10), id=i))
    body = [el("rect", x=x, y=y, width=w, height=h, rx=10, fill=drum, **outline(fill))]
    body.append(text(x + w / 2, y + h / 2 + size * 0.36, str(digit), size=size))
    body.append(group(text(x + w / 2, y + h * 0.14, above, size=size * 0.6, opacity=0.35),
                      text(x + w / 2, y + h * 1.02, below, size=size * 0.6, opacity=0.35), clip_path="url(#%s)" % clip))
    body.append(el("rect", x=x, y=y, width=w, height=h, rx=10, fill=cyl, opacity=0.25))
    body.append(highlight_stroke("M%s %s V%s" % (_num(x + w * 0.2), _num(y + 10), _num(y + h - 10)), weight=3, opacity=0.5))
    return group(*body)


def keypad_key(p, x, y, w, h, label="", fill="pink", size=None):
    """A raised keypad key with its label (a digit or symbol)."""
    size = size or max(28, h * 0.5)
    return group(shadow(p, x + w / 2 + 3, y + h + 2, w * 0.45, 6, opacity=0.3, deviation=3),
                 el("rect", x=x, y=y + 5, width=w, height=h, rx=14, fill=shade(fill, -0.3), **outline(fill)),
                 el("rect", x=x, y=y, width=w, height=h - 2, rx=14, fill=surface(p, fill), **outline(fill)),
                 highlight_stroke("M%s %s H%s" % (_num(x + 12), _num(y + 7), _num(x + w * 0.55)), weight=3),
                 text(x + w / 2, y + h / 2 + size * 0.34, label, size=size) if label != "" else "")


def dial(p, cx, cy, r, angle=0, ticks=8, fill="lavender", pointer="strawberry", labels=None):
    """A round dial with ticks and a pointer at angle degrees (0 up, clockwise); labels: one per tick."""
    out = [shadow(p, cx + 8, cy + 10, r, r * 0.95),
           el("circle", cx=cx, cy=cy, r=r, fill=surface(p, fill), **outline(fill)),
           el("circle", cx=cx, cy=cy, r=r * 0.82, fill=glossy(p, shade(fill, 0.5)), stroke=shade(fill, -0.2), stroke_width=2)]
    for k in range(ticks):
        a = math.radians(k * 360 / ticks)
        x0, y0 = cx + math.sin(a) * r * 0.7, cy - math.cos(a) * r * 0.7
        x1, y1 = cx + math.sin(a) * r * 0.8, cy - math.cos(a) * r * 0.8
        out.append(el("path", d="M%s %s L%s %s" % (_num(x0), _num(y0), _num(x1), _num(y1)), **ink_line(3, 0.8)))
        if labels:
            lx, ly = cx + math.sin(a) * r * 0.55, cy - math.cos(a) * r * 0.55
            out.append(text(lx, ly + r * 0.07, str(labels[k]), size=max(20, r * 0.2)))
    a = math.radians(angle)
    tip = (cx + math.sin(a) * r * 0.68, cy - math.cos(a) * r * 0.68)
    side = (math.cos(a) * r * 0.07, math.sin(a) * r * 0.07)
    out.append(el("path", d="M%s %s L%s %s L%s %s Z" % (_num(cx - side[0]), _num(cy - side[1]), _num(tip[0]), _num(tip[1]),
                                                        _num(cx + side[0]), _num(cy + side[1])),
                  fill=colour(pointer), **outline(pointer, 2)))
    out.append(candy_disc(p, cx, cy, r * 0.1, "lemon", weight=2))
    return group(*out)


def padlock(p, cx, cy, size, open_=False):
    """A golden padlock whose body (0.8 size wide) has its top middle at cx, cy. Open:
    its shackle sprung up and turned aside, in a soft glow (a lock that was solved)."""
    s = size / 100.0
    lift = 54 if open_ else 34
    shackle = "M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (_num(cx - 26 * s), _num(cy - 6 * s), _num(cy - lift * s), _num(26 * s),
                                                    _num(26 * s), _num(cx + 26 * s), _num(cy - lift * s),
                                                    _num(cy - (42 if open_ else 6) * s))
    turn = "rotate(-30 %s %s)" % (_num(cx - 26 * s), _num(cy - 6 * s)) if open_ else None
    out = [shadow(p, cx + 6 * s, cy + 58 * s, 40 * s, 8 * s)]
    if open_:
        out.append(el("circle", cx=cx, cy=cy - 4 * s, r=62 * s, fill="#fff3a0", opacity=0.55))
    out += [el("path", d=shackle, fill="none", stroke=colour("grey", 2), stroke_width=14 * s, stroke_linecap="round", transform=turn),
            el("path", d=shackle, fill="none", stroke="#ffffff", stroke_width=4 * s, opacity=0.45, stroke_linecap="round",
               transform=turn),
            rounded(p, cx - 40 * s, cy - 8 * s, 80 * s, 64 * s, "lemon", radius=14 * s, weight=max(2, 3 * s)),
            el("circle", cx=cx, cy=cy + 16 * s, r=8 * s, fill=INK),
            el("rect", x=cx - 3.5 * s, y=cy + 18 * s, width=7 * s, height=20 * s, rx=3 * s, fill=INK),
            glint(cx - 30 * s, cy - 2 * s, 24 * s, 9 * s)]
    return group(*out)


def speech_bubble(p, x, y, w, h, lines=(), tail=None, size=28, fill="white"):
    """A rounded speech bubble with its words (one string per line) and a tail pointing at tail (x, y): body
    and tail are one outline, so the tail grows out of the bubble without a seam."""
    lines = [lines] if isinstance(lines, str) else list(lines)
    tx, ty = tail if tail else (x + w * 0.3, y + h + 30)
    r = min(28, h / 2)
    half = 16
    bx = min(max(tx, x + r + half), x + w - r - half)
    below = ty > y + h / 2
    n = _num
    top = "M%s %s" % (n(x + r), n(y))
    if not below:
        top += " H%s L%s %s L%s %s" % (n(bx - half), n(tx), n(ty), n(bx + half), n(y))
    bottom = " H%s L%s %s L%s %s" % (n(bx + half), n(tx), n(ty), n(bx - half), n(y + h)) if below else ""
    d = (top + " H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s" % (
        n(x + w - r), n(r), n(r), n(x + w), n(y + r), n(y + h - r), n(r), n(r), n(x + w - r), n(y + h))
        + bottom + " H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z" % (
        n(x + r), n(r), n(r), n(x), n(y + h - r), n(y + r), n(r), n(r), n(x + r), n(y)))
    out = [shadow(p, x + w / 2 + 6, y + h / 2 + 8, w / 2, h / 2, opacity=0.18),
           el("path", d=d, fill=surface(p, fill, light=0.6, dark=0.05), **outline("white"))]
    gap = size * 1.3
    first = y + h / 2 - gap * (len(lines) - 1) / 2 + size * 0.35
    out.extend(text(x + w / 2, first + k * gap, line, size=size) for k, line in enumerate(lines))
    return group(*out)


def plain_button(p, x, y, w, h, label="", fill="pink", size=None):
    """A candy button: glossy rounded pill with a lower lip and its label (是, 否, 好, ...)."""
    size = size or max(28, h * 0.5)
    r = min(h / 2, 28)
    return group(shadow(p, x + w / 2 + 4, y + h + 2, w * 0.48, 7, opacity=0.25, deviation=4),
                 el("rect", x=x, y=y + 5, width=w, height=h - 4, rx=r, fill=shade(fill, -0.3)),
                 el("rect", x=x, y=y, width=w, height=h - 5, rx=r, fill=surface(p, fill, light=0.45), **outline(fill)),
                 highlight_stroke("M%s %s H%s" % (_num(x + r), _num(y + 9), _num(x + w - r)), weight=4, opacity=0.55),
                 text(x + w / 2, y + (h - 5) / 2 + size * 0.35, label, size=size, fill="#ffffff",
                      stroke=edge(fill), stroke_width=max(2, size * 0.1), paint_order="stroke") if label else "")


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
         "square": "M%s %s h%s v%s h%s Z" % (_num(cx - r * 0.75), _num(cy - r * 0.75), _num(r * 1.5), _num(r * 1.5), _num(-r * 1.5)),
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
            _num(cx), _num(cy - r * 0.95), _num(cx + r * 0.2), _num(cy - r * 0.5), _num(cx + r * 1.05), _num(cy - r * 0.1),
            _num(cx + r * 0.55), _num(cy + r * 0.45), _num(cx + r * 0.25), _num(cy + r * 0.7), _num(cx - r * 0.25), _num(cy + r * 0.7),
            _num(cx), _num(cy + r * 0.25)))
        left = body.replace("M", "M", 1)
        stem = "M%s %s L%s %s L%s %s Z" % (_num(cx), _num(cy + r * 0.1), _num(cx + r * 0.3), _num(cy + r * 0.95), _num(cx - r * 0.3), _num(cy + r * 0.95))
        mirror = "translate(%s 0) scale(-1 1)" % _num(2 * cx)
        return group(el("path", d=left, fill=black), el("path", d=left, fill=black, transform=mirror), el("path", d=stem, fill=black))
    if kind == "heart":
        return el("path", d=_heart_path(cx, cy, r * 0.8), fill=red, stroke=shade(red, -0.3), stroke_width=2)
    assert kind == "diamond", "no suit %r: use one of %s" % (kind, ", ".join(SUITS))
    return el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(cx), _num(cy - r), _num(cx + r * 0.7), _num(cy), _num(cx), _num(cy + r),
                                                           _num(cx - r * 0.7), _num(cy)),
              fill=red, stroke=shade(red, -0.3), stroke_width=2, stroke_linejoin="round")


SKY_SYMBOLS = ("moon", "star", "sun")        # the yellow chest's bottom drawer, pictures 1 to 3


def sky_symbol(kind, cx, cy, size):
    """The yellow chest's bottom drawer and the witch's tombstone: a crescent moon, a star, a sun."""
    r = size / 2
    if kind == "moon":
        return el("path", d="M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z" % (
            _num(cx + r * 0.35), _num(cy - r * 0.85), _num(r * 0.9), _num(r * 0.9), _num(cx + r * 0.35), _num(cy + r * 0.85),
            _num(r * 0.7), _num(r * 0.7), _num(cx + r * 0.35), _num(cy - r * 0.85)), fill=colour("lemon", 1), stroke=colour("lemon", 2), stroke_width=2)
    if kind == "star":
        return el("path", d=_star_points(cx, cy + r * 0.06, r * 0.95), fill=colour("lemon", 1), stroke=colour("lemon", 2),
                  stroke_width=2, stroke_linejoin="round")
    assert kind == "sun", "no sky symbol %r: use one of %s" % (kind, ", ".join(SKY_SYMBOLS))
    rays = "".join(el("path", d="M%s %s L%s %s" % (_num(cx + r * 0.62 * math.cos(a)), _num(cy + r * 0.62 * math.sin(a)),
                                                    _num(cx + r * 0.95 * math.cos(a)), _num(cy + r * 0.95 * math.sin(a))),
                      stroke="#f08a24", stroke_width=max(3, r * 0.12), stroke_linecap="round")
                   for a in (i * math.pi / 6 for i in range(12)))
    return group(rays, el("circle", cx=cx, cy=cy, r=r * 0.5, fill="#f5a623", stroke="#d9771a", stroke_width=2))


FLAVOURS = {"strawberry": ("strawberry", "strawberry"), "lemon": ("lemon", "lemon"), "mint": ("mint", "herb")}   # colour, emoji


def flavour(kind, x, y, size):
    """The fruit of an ice lolly's flavour (the blue chest's middle drawer and the lollies on the wall)."""
    assert kind in FLAVOURS, "no flavour %r: use one of %s" % (kind, ", ".join(FLAVOURS))
    return emoji(FLAVOURS[kind][1], x - size / 2, y - size / 2, size)


# --- variants --------------------------------------------------------------------------------------------

PRESSED_FILTER = ('<filter id="cf-pressed"><feComponentTransfer><feFuncR type="linear" slope="0.8"/>'
                  '<feFuncG type="linear" slope="0.8"/><feFuncB type="linear" slope="0.8"/></feComponentTransfer></filter>')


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
    import re
    try:
        from art.compose import prefixed
    except ImportError:
        from compose import prefixed
    start = svg_text.index(">", svg_text.index("<svg")) + 1
    head = svg_text[svg_text.index("<svg"):start]
    size = dict(re.findall(r'(width|height|viewBox)="([^"]*)"', head))
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s">%s</svg>' % (
        _num(x), _num(y), size["width"], size["height"], size.get("viewBox", "0 0 %s %s" % (size["width"], size["height"])),
        prefixed(svg_text[start:svg_text.rindex("</svg>")], prefix))
