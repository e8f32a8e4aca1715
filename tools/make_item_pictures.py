#!/usr/bin/env python3
"""Draws the inventory's pictures into res/Items/Images as SVG (the build rasterises them): every item's
close-up (440 x 440, on a soft card), its bar thumbnail (the close-up's name + ".png", 72 x 72, the
object alone and larger, ringed by a 2 px outline) and the parts the interactive close-ups lay over them.
The room generators draw an item lying in a view from the same drawing, without the card (lying()). No
words: each item is the thing itself, from the emoji set where it has one (key, hammer, carrot, coin,
candy, bread, ...) and drawn on the art kit where it has not (the cutter, the dumbbell, the fork, the
mixer, the rollers, the spatula, the peel, the pizza, the bottle, the matches). The opened chocolate
carries the almond clue: eight pieces, left to right 2 0 1 1 2 0 2 1 almonds.
    python3 tools/make_item_pictures.py [RES_DIR]   (default: CF_RES_DIR, else the res/ folder beside tools/)
Standard library only, over tools/art/svgkit.py.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
import figures as fg  # noqa: E402

CLOSE_UP = 440
THUMBNAIL = 72
ALMONDS = [2, 0, 1, 1, 2, 0, 2, 1]
# The four cuts of the pizza, turned half a wedge so that each wedge is centred on a button of the yellow
# drawer's ring (button 1 at the top); the pizza's middle is where Pizza.csb puts its slices.
PIZZA_CUTS = [math.pi / 8 + n * math.pi / 4 for n in range(4)]
PIZZA_CENTRE = (220, 207)
PIZZA_RADIUS = 150
PEEL_CENTRE = (220, 176)
PEEL_RADIUS = 104


def el(tag, body=None, **keys):
    return k.el(tag, body, **keys)


def path(d, fill, weight=k.OUTLINE, **keys):
    return el("path", d=d, fill=fill, **k.outline(keys.pop("edge", fill if fill.startswith("#") else "wafer"), weight),
              **keys)


# --- the card ---------------------------------------------------------------------------------------------

def card(p):
    """The soft cream card a close-up lies on (flat where overlays erase, so they match it exactly)."""
    return el("rect", x=14, y=14, width=412, height=412, rx=44, fill=k.colour("cream", 0),
              stroke=k.colour("cream", 2), stroke_width=k.OUTLINE)


def erase(p, x, y, w, h):
    """Card-coloured patch: an overlay's way of taking away what the picture under it shows."""
    return el("rect", x=x, y=y, width=w, height=h, fill=k.colour("cream", 0))


def shadow(p, *args, **keys):
    """The thing's soft shadow, except on a bare picture (a thumbnail, whose outline goes round the
    thing alone)."""
    return "" if getattr(p, "bare", False) else k.shadow(p, *args, **keys)


def thumbnail_outline(p, weight=k.THUMB_OUTLINE):
    """url() of a filter that rings what a picture draws with an outline `weight` px wide, in INK: the
    thumbnails' one outline weight, whatever the scale the drawing was made at. Faint glows stay out
    of it (only what is at least two thirds opaque is ringed)."""
    def markup(i):
        return k.el("filter", "".join((
            k.el("feComponentTransfer", k.el("feFuncA", type="discrete", tableValues="0 0 1"), in_="SourceAlpha",
                 result="solid"),
            k.el("feMorphology", in_="solid", operator="dilate", radius=weight, result="ring"),
            k.el("feFlood", flood_color=k.INK, flood_opacity=0.8),
            k.el("feComposite", in2="ring", operator="in", result="line"),
            k.el("feMerge", k.el("feMergeNode", in_="line") + k.el("feMergeNode", in_="SourceGraphic")))),
            id=i, x="-10%", y="-10%", width="120%", height="120%")
    return "url(#%s)" % p.define(("thumbnail outline", weight), markup)


# --- drawings: each returns markup on a 440 canvas --------------------------------------------------------

def emoji_item(name, x=70, y=60, size=300, flip=False):
    def draw(p):
        return shadow(p, x + size * 0.55, y + size * 0.92, size * 0.36, 18) + k.emoji(name, x, y, size, flip=flip)
    return draw


def candy_cane(p, d, width=34):
    """A striped candy-cane stroke along d."""
    return (el("path", d=d, fill="none", stroke=k.edge("strawberry"), stroke_width=width + 6, stroke_linecap="round")
            + el("path", d=d, fill="none", stroke="#ffffff", stroke_width=width, stroke_linecap="round")
            + el("path", d=d, fill="none", stroke=k.colour("strawberry"), stroke_width=width, stroke_dasharray="16 16")
            + el("path", d=d, fill="none", stroke="#ffffff", stroke_width=6, stroke_opacity=0.5, stroke_linecap="round",
                 transform="translate(-6 -6)"))


def candy_broken(p):
    return (shadow(p, 230, 372, 150, 18)
            + candy_cane(p, "M150 350 L150 170 A60 60 0 0 1 270 170 L270 200")
            + candy_cane(p, "M300 250 L340 360")
            + path("M258 205 L282 205 L276 216 L268 209 L262 218 Z", "#ffffff", 2, edge="strawberry")
            + path("M292 246 L312 240 L308 252 L300 246 L296 256 Z", "#ffffff", 2, edge="strawberry"))


def chocolate_close(p):
    wrapper = k.surface(p, "strawberry")
    foil = k.metal(p, "#d9d2c4")
    return (shadow(p, 230, 330, 180, 20)
            + el("rect", x=50, y=150, width=340, height=160, rx=14, fill=foil, **k.outline("grey"))
            + el("rect", x=90, y=140, width=260, height=180, rx=10, fill=wrapper, **k.outline("strawberry"))
            + el("rect", x=190, y=140, width=40, height=180, fill=k.surface(p, "lemon"), **k.outline("lemon", 2))
            + k.candy_disc(p, 210, 230, 26, "lemon")
            + k.highlight_stroke("M104 156 H180", 5))


def chocolate_open(p):
    """Eight pieces left to right with 2 0 1 1 2 0 2 1 almonds: big enough to count at phone size."""
    out = [shadow(p, 226, 338, 196, 20),
           el("rect", x=24, y=120, width=392, height=210, rx=14, fill=k.metal(p, "#d9d2c4"), **k.outline("grey"))]
    piece_w, gap, left = 44, 2, 34
    for n, count in enumerate(ALMONDS):
        x = left + n * (piece_w + gap)
        out.append(el("rect", x=x, y=136, width=piece_w, height=178, rx=6, fill=k.surface(p, "chocolate"),
                      **k.outline("chocolate", 2)))
        out.append(k.highlight_stroke("M%d 146 V300" % (x + 7), 3, 0.35))
        for a in range(count):
            cy = 225 if count == 1 else 185 + a * 80
            out.append(el("ellipse", cx=x + piece_w / 2, cy=cy, rx=14, ry=24, fill=k.glossy(p, "wafer"),
                          **k.outline("wafer", 2)))
    return "".join(out)


def cutter(p):
    """美工刀: a yellow box cutter, its segmented blade out, lying slantwise so that it fills its square."""
    return shadow(p, 230, 330, 150, 22) + k.group(cutter_body(p), transform="rotate(-32 225 205)")


def cutter_body(p):
    return (path("M300 190 L410 170 L410 206 L300 226 Z", k.metal(p), edge="grey")
            + "".join(el("path", d="M%d %d L%d %d" % (x, 188 - (x - 300) * 0.18, x - 8, 224 - (x - 300) * 0.18),
                         **k.ink_line(2, 0.5))
                      for x in (330, 360, 390))
            + el("rect", x=40, y=180, width=270, height=56, rx=22, fill=k.surface(p, "lemon"), **k.outline("lemon"))
            + el("rect", x=150, y=170, width=46, height=20, rx=8, fill=k.surface(p, "grey"), **k.outline("grey", 2))
            + el("rect", x=60, y=200, width=220, height=16, rx=8, fill=k.shade("lemon", -0.15))
            + k.highlight_stroke("M60 190 H280", 4))


def dumbbell(p):
    out = [shadow(p, 232, 300, 180, 18),
           el("rect", x=110, y=200, width=220, height=26, rx=10, fill=k.metal(p), **k.outline("grey"))]
    for x in (60, 320):
        out.append(el("rect", x=x, y=140, width=60, height=146, rx=18, fill=k.surface(p, "lavender"),
                      **k.outline("lavender")))
        out.append(el("rect", x=x + 8, y=150, width=18, height=120, rx=9, fill="#ffffff", opacity=0.35))
    return "".join(out)


def fork(p):
    tines = "".join(el("rect", x=x, y=60, width=16, height=120, rx=8, fill=k.metal(p), **k.outline("grey", 2))
                    for x in (176, 212, 248))
    return (shadow(p, 236, 396, 70, 12)
            + tines
            + path("M170 168 Q220 230 270 168 L270 190 Q250 240 236 250 L236 380 Q220 396 204 380 L204 250"
                   " Q190 240 170 190 Z", k.metal(p), edge="grey")
            + k.highlight_stroke("M214 260 V370", 4))


def hand(p):
    return emoji_item("raised-hand-default", 80, 60, 290)(p)


def magic_hand(p):
    return (shadow(p, 230, 380, 130, 16)
            + el("circle", cx=220, cy=200, r=170, fill=k.colour("lavender", 0), opacity=0.5, filter=k.blur(p, 18))
            + k.emoji("magic-wand", 200, 40, 170)
            + k.emoji("raised-hand-default", 70, 110, 260)
            + k.emoji("sparkles", 300, 40, 90) + k.emoji("sparkles", 40, 60, 70))


def match_stick(p, x0=120, y0=340, x1=310, y1=120, lit=False):
    head = k.candy_disc(p, x1, y1, 22, "strawberry")
    return (el("path", d="M%d %d L%d %d" % (x0, y0, x1, y1), stroke=k.edge("wafer"), stroke_width=20,
               stroke_linecap="round")
            + el("path", d="M%d %d L%d %d" % (x0, y0, x1, y1), stroke=k.colour("wafer", 0), stroke_width=14,
                 stroke_linecap="round")
            + head + (fg.flame(x1, y1 - 20, 60) if lit else ""))


def match_box(p):
    return shadow(p, 232, 300, 170, 16) + fg.match_box(p, 80, 150, 280)


def match(p):
    return match_box(p) + match_stick(p, 110, 330, 330, 120)


def mixer_parts(p, drink=False, lid=True):
    jar_d = "M140 92 L300 92 L290 296 Q220 310 150 296 Z"
    out = [shadow(p, 232, 392, 140, 16),
           el("rect", x=116, y=292, width=208, height=94, rx=22, fill=k.surface(p, "mint"), **k.outline("mint")),
           k.candy_disc(p, 220, 340, 20, "strawberry"),
           el("path", d=jar_d, fill=k.glass(p), **k.outline("sky"))]
    if drink:
        out.append(mixer_drink(p))
    out.append(el("path", d="M160 110 L150 280", stroke="#ffffff", stroke_width=8, stroke_opacity=0.6,
                  stroke_linecap="round"))
    if lid:
        out.append(mixer_lid(p, 220, 70))
    return "".join(out)


def mixer_lid(p, cx, cy):
    return (el("rect", x=cx - 90, y=cy, width=180, height=26, rx=12, fill=k.surface(p, "chocolate"),
               **k.outline("chocolate"))
            + el("rect", x=cx - 22, y=cy - 18, width=44, height=22, rx=8, fill=k.surface(p, "chocolate"),
                 **k.outline("chocolate", 2)))


def mixer_drink(p):
    return el("path", d="M146 150 L294 150 L290 292 Q220 306 150 292 Z", fill=k.surface(p, "pink"), opacity=0.95)


def oleo(p):
    bottle = ("M180 80 L260 80 L260 130 Q320 160 320 220 L320 360 Q320 384 296 384 L144 384 Q120 384 120 360"
              " L120 220 Q120 160 180 130 Z")
    return (shadow(p, 236, 388, 120, 14)
            + el("path", d=bottle, fill=k.surface(p, "lemon"), **k.outline("lemon"))
            + el("path", d="M130 250 H310 V330 H130 Z", fill=k.colour("cream", 0), **k.outline("cream", 2))
            + el("path", d="M220 262 C200 290 196 304 206 314 Q220 326 234 314 C244 304 240 290 220 262 Z",
                 fill=k.colour("lemon", 2))
            + el("rect", x=172, y=56, width=96, height=34, rx=8, fill=k.surface(p, "chocolate"),
                 **k.outline("chocolate"))
            + k.highlight_stroke("M144 200 V360", 6, 0.5))


def spatula(p):
    """锅铲: a slotted turner on a wooden handle."""
    blade = "M96 70 L244 70 Q262 70 262 90 L262 190 Q262 214 238 214 L102 214 Q80 214 80 190 L80 86 Q80 70 96 70 Z"
    slots = "".join(el("rect", x=x, y=96, width=18, height=90, rx=9, fill=k.colour("cream", 0), **k.outline("grey", 2))
                    for x in (116, 162, 208))
    return (shadow(p, 250, 380, 150, 14)
            + el("path", d="M170 214 L186 250", stroke=k.edge("grey"), stroke_width=22, stroke_linecap="round")
            + el("path", d="M170 214 L186 250", stroke=k.colour("grey", 0), stroke_width=16, stroke_linecap="round")
            + el("path", d="M186 250 L330 390", stroke=k.edge("wafer"), stroke_width=38, stroke_linecap="round")
            + el("path", d="M186 250 L330 390", stroke=k.colour("wafer"), stroke_width=32, stroke_linecap="round")
            + el("path", d="M196 254 L320 376", stroke="#ffffff", stroke_width=6, stroke_opacity=0.35,
                 stroke_linecap="round")
            + el("path", d=blade, fill=k.metal(p), **k.outline("grey"))
            + slots)


def pizza_cutter(p):
    return (shadow(p, 236, 380, 110, 14)
            + el("path", d="M220 200 L300 380", stroke=k.edge("strawberry"), stroke_width=50, stroke_linecap="round")
            + el("path", d="M220 200 L300 380", stroke=k.colour("strawberry"), stroke_width=44, stroke_linecap="round")
            + el("path", d="M228 220 L290 360", stroke="#ffffff", stroke_width=6, stroke_opacity=0.4,
                 stroke_linecap="round")
            + el("circle", cx=190, cy=140, r=94, fill=k.metal(p), **k.outline("grey"))
            + el("circle", cx=190, cy=140, r=80, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.7)
            + k.candy_disc(p, 190, 140, 18, "grey"))


def roller(p, fill):
    fluffy = k.colour("white", 0) if fill == "white" else None
    head = el("rect", x=70, y=90, width=300, height=100, rx=48,
              fill=k.surface(p, fill) if not fluffy else k.surface(p, "white"),
              **k.outline(fill if fill != "white" else "grey"))
    return (shadow(p, 236, 396, 120, 14)
            + el("path", d="M370 140 H396 V236 H220 V270", fill="none", stroke=k.edge("grey"), stroke_width=16,
                 stroke_linejoin="round")
            + el("path", d="M370 140 H396 V236 H220 V270", fill="none", stroke=k.colour("grey", 0), stroke_width=10,
                 stroke_linejoin="round")
            + el("rect", x=196, y=262, width=48, height=128, rx=20, fill=k.surface(p, "chocolate"),
                 **k.outline("chocolate"))
            + head
            + "".join(el("path", d="M%d 100 V180" % x, stroke=k.shade(fill if fill != "white" else "grey", -0.1),
                         stroke_width=2, opacity=0.5)
                      for x in range(110, 340, 40))
            + k.highlight_stroke("M100 108 H300", 8, 0.6))


def bottle(p, corked=True):
    body = ("M190 60 L250 60 L250 120 Q310 150 310 210 L310 370 Q310 392 288 392 L152 392 Q130 392 130 370"
            " L130 210 Q130 150 190 120 Z")
    out = [shadow(p, 236, 394, 110, 14),
           el("path", d=body, fill=k.glass(p), **k.outline("sky")),
           el("path", d="M136 200 Q220 186 304 200 L304 370 Q304 386 288 386 L152 386 Q136 386 136 370 Z",
              fill=k.surface(p, "sky"), opacity=0.8),
           el("path", d="M150 170 V360", stroke="#ffffff", stroke_width=10, stroke_opacity=0.6, stroke_linecap="round")]
    if corked:
        out.append(cork(p, 220, 40))
    return "".join(out)


def cork(p, cx, top):
    return el("path",
              d="M%d %d L%d %d L%d %d L%d %d Z" % (cx - 32, top, cx + 32, top, cx + 26, top + 56, cx - 26, top + 56),
              fill=k.wood(p, "wafer"), **k.outline("wafer"))


def peel(p):
    """The wooden pizza peel: a round paddle on a long handle (its paddle where Pizza.csb lays the pizza)."""
    cx, cy = PEEL_CENTRE
    return (shadow(p, 240, 400, 130, 14)
            + el("rect", x=cx - 20, y=cy + 100, width=40, height=150, rx=18, fill=k.wood(p, "wafer"),
                 **k.outline("wafer"))
            + el("circle", cx=cx, cy=cy, r=PEEL_RADIUS + 40, fill=k.wood(p, "wafer"), **k.outline("wafer"))
            + el("circle", cx=cx, cy=cy, r=PEEL_RADIUS + 30, fill="none", stroke=k.colour("wafer", 0), stroke_width=4,
                 opacity=0.7))


def pizza_top(p, cx, cy, r, olive=True):
    out = [el("circle", cx=cx, cy=cy, r=r, fill=k.surface(p, "wafer"), **k.outline("wafer")),
           el("circle", cx=cx, cy=cy, r=r * 0.86, fill=k.surface(p, "#f2a03d"), stroke=k.colour("strawberry"),
              stroke_width=r * 0.06),
           el("circle", cx=cx, cy=cy, r=r * 0.8, fill=k.glossy(p, "lemon"), opacity=0.9)]
    if olive:
        # Two olives inside each of the eight wedges the cutter makes (centred on n * 45 degrees), clear of
        # the cuts between them, so that a cut never runs through an olive.
        for n in range(8):
            a = math.radians(n * 45)
            for rr, size, turn in ((0.56, 0.1, 0.16), (0.3, 0.08, 0)):
                ox, oy = cx + math.sin(a + turn) * r * rr, cy - math.cos(a + turn) * r * rr
                out.append(el("circle", cx=round(ox, 1), cy=round(oy, 1), r=round(r * size, 1),
                              fill=k.colour("#3c4a22"), stroke="#26301a", stroke_width=2))
                out.append(el("circle", cx=round(ox, 1), cy=round(oy, 1), r=round(r * size * 0.4, 1),
                              fill=k.colour("strawberry")))
    return "".join(out)


def lit_slice(p):
    """One wedge of the cut pizza lit up, its point at (70, 135), reaching to the edge of the cheese."""
    px, py, r, half = 70, 135, PIZZA_RADIUS * 0.8, math.radians(20)
    left, right = round(px - r * math.sin(half), 1), round(px + r * math.sin(half), 1)
    top = round(py - r * math.cos(half), 1)
    d = "M%s %s L%s %s A%s %s 0 0 1 %s %s Z" % (px, py, left, top, r, r, right, top)
    return (el("path", d=d, fill="#ffffff", opacity=0.7, filter=k.blur(p, 2))
            + el("path", d=d, fill="none", stroke=k.colour("strawberry"), stroke_width=6, stroke_linejoin="round"))


def cut_lines(cx, cy, r, weight):
    return "".join(el("path", d="M%s %s L%s %s" % (round(cx + r * math.sin(a), 1), round(cy + r * math.cos(a), 1),
                                                   round(cx - r * math.sin(a), 1), round(cy - r * math.cos(a), 1)),
                      stroke=k.colour("chocolate", 2), stroke_width=weight, stroke_linecap="round", opacity=0.85)
                   for a in PIZZA_CUTS)


# --- the list ---------------------------------------------------------------------------------------------

def items():
    """(picture, draw, the object's box for its thumbnail)."""
    return [
        ("Bread.png", emoji_item("bread"), (50, 50, 350, 350)),
        ("Broom.png", emoji_item("broom", 60, 50, 320), (50, 40, 350, 350)),
        ("Candy.png", emoji_item("candy"), (50, 50, 350, 350)),
        ("CandyBroken.png", candy_broken, (90, 80, 280, 300)),
        ("Card.png", emoji_item("credit-card"), (60, 60, 320, 320)),
        ("Carrot.png", emoji_item("carrot"), (50, 50, 350, 350)),
        ("Chocolate_close.png", chocolate_close, (40, 100, 360, 260)),
        ("Chocolate_open.png", chocolate_open, (20, 90, 400, 260)),
        ("Coin.png", emoji_item("coin"), (60, 60, 320, 320)),
        ("Cutter.png", cutter, (50, 60, 350, 300)),
        ("Driver.png", emoji_item("screwdriver"), (50, 50, 340, 340)),
        ("Dumbbell.png", dumbbell, (40, 90, 360, 240)),
        ("Fork.png", fork, (100, 50, 240, 350)),
        ("Hammer.png", emoji_item("hammer"), (50, 50, 340, 340)),
        ("Hand.png", hand, (60, 50, 320, 330)),
        ("Key.png", emoji_item("key"), (50, 50, 340, 340)),
        ("Magic.png", emoji_item("magic-wand"), (50, 50, 340, 340)),
        ("MagicHand.png", magic_hand, (30, 30, 380, 380)),
        ("Match.png", match, (60, 80, 320, 260)),
        ("MatchStick.png", lambda p: shadow(p, 230, 350, 120, 12) + match_stick(p), (90, 80, 260, 290)),
        ("MatchBox.png", match_box, (60, 100, 320, 220)),
        ("Mixer_close.png", lambda p: mixer_parts(p), (90, 40, 260, 360)),
        ("Mixer_complate.png", lambda p: mixer_parts(p, drink=True), (90, 40, 260, 360)),
        ("Mixer.png", lambda p: mixer_parts(p), (90, 40, 260, 360)),
        ("Oleo.png", oleo, (100, 40, 240, 360)),
        ("Photoler.png", spatula, (60, 50, 320, 360)),
        ("PizzaCutter.png", pizza_cutter, (80, 30, 300, 370)),
        ("RollerRed.png", lambda p: roller(p, "strawberry"), (50, 70, 360, 330)),
        ("RollerWhite.png", lambda p: roller(p, "white"), (50, 70, 360, 330)),
        ("Strawberry.png", emoji_item("strawberry"), (50, 50, 350, 350)),
        ("Water.png", lambda p: bottle(p), (110, 30, 220, 370)),
        ("Water_open.png", lambda p: bottle(p, corked=False), (110, 30, 220, 370)),
        ("PizzaPeel.png", peel, (60, 20, 320, 400)),
        ("PizzaPeel_onPizza.png", lambda p: peel(p) + pizza_top(p, PEEL_CENTRE[0], PEEL_CENTRE[1], PEEL_RADIUS),
         (60, 20, 320, 400)),
        ("Pizza.png",
         lambda p: shadow(p, 232, 370, 150, 18) + pizza_top(p, PIZZA_CENTRE[0], PIZZA_CENTRE[1], PIZZA_RADIUS),
         (60, 50, 320, 320)),
        ("Money.png", emoji_item("yen-banknote"), (50, 50, 340, 340)),
        ("Phone.png", emoji_item("mobile-phone"), (50, 50, 340, 340)),
        ("Gingerbread.png", lambda p: fg.gingerbread(p, 220, 400, 360), (60, 40, 320, 360)),
    ]


def parts():
    """Pictures the interactive close-ups lay over the item: (name, width, height, draw). Their places
    and sizes are Items/*.csb's (tools/make_item_scenes.py)."""
    return [
        ("MagicHand_glow.png", CLOSE_UP, CLOSE_UP, lambda p: el("circle", cx=220, cy=210, r=170, fill="none",
                                                                stroke=k.colour("lemon"), stroke_width=26, opacity=0.8,
                                                                filter=k.blur(p, 10))
         + k.emoji("sparkles", 300, 60, 90) + k.emoji("sparkles", 60, 250, 70)),
        # The match box open: its drawer pushed out to the right, the sticks in it.
        ("MatchBox_open.png", CLOSE_UP, CLOSE_UP, lambda p: el("rect", x=250, y=200, width=170, height=80, rx=6,
                                                               fill=k.surface(p, "cream"), **k.outline("wafer"))
         + "".join(el("path", d="M262 %d H404" % y, stroke=k.colour("wafer"), stroke_width=9, stroke_linecap="round")
                   for y in (216, 232, 248, 264))
         + "".join(k.candy_disc(p, 404, y, 7, "strawberry", weight=1) for y in (216, 232, 248, 264))),
        ("MatchStick_fire.png", 120, 120, lambda p: fg.flame(60, 110, 100)),
        ("MatchBox_drawer.png", 260, 120,
         lambda p: el("rect", x=4, y=20, width=252, height=90, rx=8, fill=k.surface(p, "cream"), **k.outline("wafer"))),
        ("MatchBox_sticks.png", 200, 80,
         lambda p: "".join(el("path", d="M10 %d H180" % y, stroke=k.colour("wafer"), stroke_width=9,
                              stroke_linecap="round")
                           + k.candy_disc(p, 182, y, 7, "strawberry", weight=1) for y in (20, 40, 60))),
        ("Mixer_strawberry.png", 140, 140, lambda p: k.emoji("strawberry", 10, 10, 120)),
        ("Mixer_drink.png", CLOSE_UP, CLOSE_UP, mixer_drink),
        # The lid off: the jar's top without it (card where it sat) and the lid lying beside the base.
        ("Mixer_open.png", CLOSE_UP, CLOSE_UP, lambda p: erase(p, 120, 48, 200, 44)
         + el("path", d="M138 92 L302 92", stroke=k.edge("sky"), stroke_width=k.OUTLINE)
         + k.group(mixer_lid(p, 0, 0), transform="translate(372 250) rotate(12) scale(0.6)")),
        ("Mixer_shadow.png", CLOSE_UP, CLOSE_UP,
         lambda p: el("ellipse", cx=220, cy=220, rx=160, ry=180, fill=k.SHADOW, opacity=0.35, filter=k.blur(p, 16))),
        # The painted roller covers whatever the close-up showed (the mixer or the white roller).
        ("Roller_paint.png", CLOSE_UP, CLOSE_UP, lambda p: card(p) + roller(p, "strawberry")),
        ("Water_cork.png", CLOSE_UP, CLOSE_UP,
         lambda p: erase(p, 180, 36, 80, 64) + shadow(p, 366, 392, 40, 8) + cork(p, 360, 330)),
        ("PizzaPeel_pizza.png", CLOSE_UP, CLOSE_UP,
         lambda p: pizza_top(p, PEEL_CENTRE[0], PEEL_CENTRE[1], PEEL_RADIUS)),
        ("PizzaPeel_cut.png", CLOSE_UP, CLOSE_UP,
         lambda p: cut_lines(PEEL_CENTRE[0], PEEL_CENTRE[1], PEEL_RADIUS * 0.98, 4)),
        ("Pizza_cut.png", CLOSE_UP, CLOSE_UP,
         lambda p: cut_lines(PIZZA_CENTRE[0], PIZZA_CENTRE[1], PIZZA_RADIUS * 0.98, 5)),
        ("Pizza_cutter.png", 160, 160, lambda p: k.group(pizza_cutter(p), transform="scale(0.36) translate(20 20)")),
        # A lit slice: the wedge between two cuts, glowing white with a strawberry rim (its point at the
        # bottom middle, Pizza.csb turns it to its slice).
        ("Pizza_slice.png", 140, 140, lit_slice),
        ("clear.png", THUMBNAIL, THUMBNAIL, lambda p: ""),
    ]


def drawing(name):
    """The drawing and the object's box of the item whose close-up is `name` ("Key.png")."""
    for picture, draw, box in items():
        if picture == name:
            return draw, box
    raise KeyError("no item picture %s" % name)


def thing(p, name, x, y, w, h=None):
    """The item `name` alone, without its card, framed on the object and scaled into the box x, y, w, h
    (a square when h is left out), in its middle: the same drawing as its close-up, for its thumbnail
    and for where it lies in a view."""
    h = h or w
    draw, (bx, by, bw, bh) = drawing(name)
    scale = min(w / bw, h / bh)
    bx, by = bx - (w / scale - bw) / 2, by - (h / scale - bh) / 2
    return k.group(draw(p), transform="translate(%s %s) scale(%s) translate(%s %s)" % (
        round(x, 1), round(y, 1), round(scale, 4), round(-bx, 1), round(-by, 1)))


def lying(folder, picture, name, w, h=None):
    """The picture "<picture>.png" of folder's views: the item `name` lying in its place (with its
    shadow, no card), w x h; gives the PNG's name for the node that shows it."""
    return sk.draw_svg(folder, picture, w, h or w, lambda p: thing(p, name, 0, 0, w, h))


def write_item(name, draw, box):
    p = k.Picture(CLOSE_UP, CLOSE_UP)
    p.add(card(p), draw(p))
    p.write(sk.res_path("Items", "Images", name[:-4] + ".svg"))
    # The thumbnail: the thing alone and bare, ringed by the thumbnails' outline.
    t = k.Picture(THUMBNAIL, THUMBNAIL)
    t.bare = True
    margin = k.THUMB_OUTLINE + 1
    t.add(k.group(thing(t, name, margin, margin, THUMBNAIL - 2 * margin), filter=thumbnail_outline(t)))
    t.write(sk.res_path("Items", "Images", name + ".svg"))


def main():
    sk.use_res()
    for name, draw, box in items():
        write_item(name, draw, box)
    for name, w, h, draw in parts():
        p = k.Picture(w, h)
        p.add(draw(p))
        p.write(sk.res_path("Items", "Images", name[:-4] + ".svg"))


if __name__ == "__main__":
    main()
