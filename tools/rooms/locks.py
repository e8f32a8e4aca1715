#!/usr/bin/env python3
"""The code locks' scene files and pictures (res/ObjectLayers/Game): the fourteen code-entry views.

    python3 tools/rooms/locks.py        (CF_RES_DIR=<res> to write elsewhere)

Run it after changing a layout and commit what it writes. Each view is one background picture (the
lock's plate on its box or machine) with its input laid over it. Every input position is a button named
by its number ("1", "2", ...) whose own picture is its socket, with a pressed picture (darker, 2 px
lower) shown while it is held; its children "1" ... "P" are its value pictures (a selector shows picture
v alone, a level bar pictures 1 ... v, a dial picture v alone), and the code shows and hides them. Over
everything lies "solved", the lock drawn open in a glow, which the code shows from the moment the lock
is solved. No word names a thing or says what to do; the only words are the cash machine's screen.

The pictures carry the symbols of the clues elsewhere in the game:

- PostInput: buttons 1 red, 2 yellow, 3 blue (the chimneys' colours).
- ToolBoxInput: 1 circle, 2 triangle, 3 square, 4 star, 5 heart (the unicorn's sign).
- TreasureBoxInput: four bars of rings, red, yellow, green, blue from left to right; the sweet-house
  door knob ("containers") draws its stripes in the same colours, left to right.
- YellowDrawerInputTop: eight buttons round a circle, 1 at the top and on clockwise, each with its
  highlight "1" ... "8" (the lit slices of the cut pizza).
- YellowDrawerInputCenter: four candles of up to five flames (the girl's candles).
- YellowDrawerInputBottom: 1 moon, 2 star, 3 sun (the witch's tombstone).
- AtmInputBottom: eight chocolate pieces, 1 one almond, 2 two almonds (the unwrapped chocolate).
- StreetPhoneInput: 1 spade, 2 heart, 3 diamond (the pizza box's number).
- BlueDrawerInputTop: dials red, green, blue with marks 1 ... 10 clockwise from the top (the scale).
- BlueDrawerInputCenter: 1 strawberry, 2 lemon, 3 mint (the ice lollies).
- BlueDrawerInputBottom: five bars of up to four olives (the pizza's slices).
- IceMachine: buttons 1, 2, 3 left to right, lit while pressed; the ice cubes carry 4, 7, 1.
- GirlSuitcaseInput: three digit wheels; AtmInputTop: the keypad, its screen and the card slot.
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402

FOLDER = "Game"
W, H = sk.VIEW_W, sk.VIEW_H


# --- files and nodes ------------------------------------------------------------------------------------

draw = functools.partial(sk.draw_svg, FOLDER)
draw_pair = functools.partial(sk.draw_svg_pair, FOLDER)     # a button's picture and its pressed twin


def row(count, spacing, centre=320):
    """x positions of `count` things `spacing` apart, centred on `centre`."""
    return [centre + (i - (count - 1) / 2) * spacing for i in range(count)]


def background(file_name):
    return sk.image(None, file_name, [W / 2, H / 2], [W, H])


def button(name, pos, size, pair, tag=None, children=None, **keys):
    normal, pressed = pair
    return sk.node("Button", name, pos=list(pos), size=list(size), image=normal, pressed=pressed, tag=tag,
                   children=children, **keys)


def value_button(n, pos, size, pair, values, tag=None, extra=None):
    """Input position n: its socket (pressed look while held) and its value pictures "1" ... "P" (hidden)."""
    kids = list(extra or [])
    for v, child in enumerate(values, start=1):
        child["name"] = str(v)
        child["visible"] = False
        kids.append(child)
    return button(str(n), pos, size, pair, tag=tag, children=kids)


def centred(file_name, size, box, dy=0):
    return sk.image(None, file_name, [box[0] / 2, box[1] / 2 + dy], size=list(size))


# --- shared pictures ------------------------------------------------------------------------------------

def wall(p, fill):
    """What surrounds the plate: the box or machine's own surface, darker at the edges."""
    return k.group(k.el("rect", x=0, y=0, width=W, height=H,
                        fill=k.vertical(p, k.shade(fill, 0.15), k.shade(fill, -0.35))),
                   k.el("rect", x=0, y=0, width=W, height=H, fill=k.stripes(p, "#ffffff", k.colour(fill), 40, 90),
                        opacity=0.06))


def plate(p, x, y, w, h, fill, radius=28, screws=True):
    """The lock's plate: a raised rounded panel with a screw in each corner."""
    out = [k.drop_shadow(p, k.el("rect", x=x, y=y, width=w, height=h, rx=radius, fill="#000"), 8, 10),
           k.rounded(p, x, y, w, h, fill, radius=radius),
           k.highlight_stroke("M%d %d H%d" % (x + radius, y + 10, x + w * 0.5))]
    if screws:
        for sx, sy in ((x + 24, y + 24), (x + w - 24, y + 24), (x + 24, y + h - 24), (x + w - 24, y + h - 24)):
            out.append(k.el("circle", cx=sx, cy=sy, r=9, fill=k.metal(p), **k.outline("grey", 2)))
            out.append(k.el("path", d="M%d %d L%d %d" % (sx - 5, sy - 5, sx + 5, sy + 5), **k.ink_line(2, 0.6)))
    return k.group(*out)


def well(p, x, y, w, h, fill="cream", radius=16):
    """A socket sunk into the plate (dark rim above, light below: it lies deeper than the plate)."""
    return k.group(k.el("rect", x=x, y=y, width=w, height=h, rx=radius, fill=k.shade(k.INK, -0.1), opacity=0.55),
                   k.el("rect", x=x + 4, y=y + 6, width=w - 8, height=h - 9, rx=radius - 3,
                        fill=k.vertical(p, k.shade(fill, -0.25), k.shade(fill, 0.3))),
                   k.el("path", d="M%d %d H%d" % (x + radius, y + h - 4, x + w - radius), stroke="#ffffff",
                        stroke_width=3, opacity=0.5, fill="none"))


def socket_pair(name, w, h, fill="cream", radius=16):
    """The picture of an input position: a well in the plate, w x h (2 px kept free for the pressed drop)."""
    return draw_pair(name, w, h, lambda p: well(p, 2, 0, w - 4, h - 3, fill, radius))


def sparkle(cx, cy, r, fill="#ffffff"):
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        cx, cy - r, cx, cy, cx + r, cy, cx, cy, cx, cy + r, cx, cy, cx - r, cy, cx, cy, cx, cy - r)
    return k.el("path", d=d, fill=fill)


def solved_picture():
    """The success sign every lock shows once solved: its padlock sprung open in a golden glow."""
    size = 300

    def build(p):
        glow = p.define("solved-glow", lambda i: '<radialGradient id="%s">'
                        '<stop offset="0" stop-color="#fff6c2" stop-opacity="0.95"/>'
                        '<stop offset="0.55" stop-color="#ffe27a" stop-opacity="0.6"/>'
                        '<stop offset="1" stop-color="#ffe27a" stop-opacity="0"/>'
                        '</radialGradient>' % i)
        out = [k.el("circle", cx=150, cy=150, r=148, fill="url(#%s)" % glow)]
        for a in range(0, 360, 30):
            r = math.radians(a)
            out.append(k.el("path", d="M%.1f %.1f L%.1f %.1f" % (150 + 70 * math.cos(r), 150 + 70 * math.sin(r),
                                                                  150 + 120 * math.cos(r), 150 + 120 * math.sin(r)),
                            stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.8))
        out.append(k.padlock(p, 150, 160, 130, open_=True))
        out += [sparkle(60, 70, 18), sparkle(245, 95, 14), sparkle(235, 235, 20, "#fff6c2"), sparkle(70, 230, 12)]
        return k.group(*out)
    return draw("Lock_solved", size, size, build)


def solved(pos, size=300):
    return sk.image("solved", solved_picture(), list(pos), [size, size], visible=False)


def lock_view(class_name, back, children, sign_at=(320, 380), sign_size=300):
    sk.write_view(FOLDER, class_name, None, [background(back)] + children + [solved(sign_at, sign_size)])


# --- the clue symbols as value pictures ---------------------------------------------------------------

def symbol_pictures(prefix, kinds, size, builder):
    return [draw("%s_%s" % (prefix, kind), size, size, lambda p, kind=kind: builder(p, kind)) for kind in kinds]


def shape_pictures():
    return symbol_pictures("ToolBoxInput", k.TOOL_SHAPES, 96,
                           lambda p, kind: k.drop_shadow(p, k.tool_shape(kind, 48, 48, 84), 3,
                                                         4) + k.tool_shape(kind, 48, 48, 84))


def suit_pictures():
    return symbol_pictures("StreetPhoneInput", k.SUITS, 96, lambda p, kind: k.suit(kind, 48, 48, 84))


def sky_pictures():
    return symbol_pictures("YellowDrawerInputBottom", k.SKY_SYMBOLS, 96, lambda p, kind: k.sky_symbol(kind, 48, 48, 86))


def flavour_pictures():
    return symbol_pictures("BlueDrawerInputCenter", list(k.FLAVOURS), 96, lambda p, kind: k.flavour(kind, 48, 48, 88))


def almond(p, cx, cy, rx=13, ry=24):
    return k.group(k.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=k.surface(p, "wafer"), **k.outline("wafer", 2)),
                   k.el("path", d="M%s %s Q%s %s %s %s" % (cx - 3, cy - ry * 0.6, cx - 7, cy, cx - 2, cy + ry * 0.6),
                        fill="none", stroke=k.colour("wafer", 2), stroke_width=2),
                   k.glint(cx - 7, cy - ry * 0.6, 9, 6))


def almond_pictures():
    return [draw("AtmInputBottom_almond%d" % n, 60, 84,
                 lambda p, n=n: k.group(*[almond(p, x, 42) for x in ([30] if n == 1 else [15, 45])])) for n in (1, 2)]


def flame(p, cx, cy, h):
    w = h * 0.55
    outer = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        cx, cy - h / 2, cx + w * 0.3, cy - h * 0.15, cx + w * 0.6, cy + h * 0.05, cx, cy + h / 2,
        cx - w * 0.6, cy + h * 0.05, cx - w * 0.3, cy - h * 0.15, cx, cy - h / 2)
    inner = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        cx, cy - h * 0.1, cx + w * 0.15, cy + h * 0.05, cx + w * 0.3, cy + h * 0.2, cx, cy + h * 0.42,
        cx - w * 0.3, cy + h * 0.2, cx - w * 0.15, cy + h * 0.05, cx, cy - h * 0.1)
    return k.group(k.el("path", d=outer, fill=k.vertical(p, "#ffd15c", "#f0742a"), stroke="#e0621e", stroke_width=2),
                   k.el("path", d=inner, fill="#fff3b0"))


def flame_picture():
    return draw("YellowDrawerInputCenter_flame", 48, 64, lambda p: flame(p, 24, 32, 60))


def olive(p, cx, cy):
    return k.group(k.el("ellipse", cx=cx, cy=cy, rx=26, ry=18, fill=k.glossy(p, "#5d6e2c"), stroke="#3c4a1a",
                        stroke_width=2),
                   k.el("circle", cx=cx, cy=cy, r=7, fill="#d8442f"), k.glint(cx - 16, cy - 12, 14, 6))


def olive_picture():
    return draw("BlueDrawerInputBottom_olive", 60, 48, lambda p: olive(p, 30, 24))


def ring_picture(colour):
    """One ring of the treasure box's bar: a glossy candy ring in the bar's colour."""
    return draw("TreasureBoxInput_ring_%s" % colour, 84, 74,
                lambda p: k.group(k.el("rect", x=4, y=8, width=76, height=58, rx=26, fill=k.glossy(p, colour),
                                       **k.outline(colour)),
                                  k.el("rect", x=18, y=26, width=48, height=22, rx=11, fill=k.shade(colour, -0.35)),
                                  k.glint(14, 14, 30, 9)))


# --- views ----------------------------------------------------------------------------------------------

def post_input():
    fills = ["strawberry", "lemon", "sky"]
    pairs = []
    for n, fill in enumerate(fills, start=1):
        def build(p, fill=fill):
            return k.group(k.el("circle", cx=67, cy=66, r=62, fill=k.shade(fill, -0.35)),
                           k.candy_disc(p, 67, 62, 58, fill), k.el("circle", cx=67, cy=62, r=38, fill="none",
                                                                      stroke="#ffffff", stroke_width=4, opacity=0.35))
        pairs.append(draw_pair("PostInput_button_%s" % fill, 134, 134, build))
    back = draw("PostInput_back", W, H, lambda p: wall(p, "strawberry"),
                lambda p: plate(p, 40, 230, 560, 300, k.shade("strawberry", -0.1)),
                lambda p: k.group(k.el("rect", x=170, y=110, width=300, height=34, rx=16, fill=k.INK, opacity=0.85),
                                  k.highlight_stroke("M186 150 H454")),
                lambda p: k.group(*[well(p, x - 74, 302, 148, 148, "strawberry", radius=74) for x in row(3, 160)]))
    buttons = [button(str(n), [x, 360], [134, 134], pair, tag=n)
               for n, (x, pair) in enumerate(zip(row(3, 160), pairs), start=1)]
    lock_view("PostInput", back, buttons, sign_at=(320, 580), sign_size=240)


def ice_machine():
    xs = row(3, 130)

    def lamp(p, fill, lit):
        out = [k.el("rect", x=4, y=4, width=92, height=90, rx=20, fill=k.shade(fill, -0.4))]
        if lit:
            glow = p.define("ice-lit", lambda i: '<radialGradient id="%s"><stop offset="0" stop-color="#fffbe0"/>'
                            '<stop offset="1" stop-color="#ffd84a"/></radialGradient>' % i)
            out.append(k.el("rect", x=4, y=0, width=92, height=90, rx=20, fill="url(#%s)" % glow, **k.outline("lemon")))
        else:
            out.append(k.el("rect", x=4, y=0, width=92, height=90, rx=20, fill=k.surface(p, fill), **k.outline(fill)))
        return k.group(*out)

    def unlit(n):
        return draw("IceMachine_lamp_%d" % n, 100, 100,
                    lambda p: k.group(lamp(p, "grey", False),
                                      k.text(50, 62, str(n), size=48, fill="#ffffff", opacity=0.8)))

    lit = [draw_pair("IceMachine_button_%d" % n, 100, 100,
                     lambda p, n=n: k.group(lamp(p, "lemon", True),
                                            k.text(50, 62, str(n), size=48, fill=k.colour("chocolate", 2))))
           for n in (1, 2, 3)]
    cube_digits = ["4", "7", "1"]

    def cube(p, digit):
        return k.group(k.el("rect", x=6, y=6, width=84, height=84, rx=16, fill=k.glass(p), stroke="#9fd6f7",
                            stroke_width=3),
                       k.el("rect", x=6, y=6, width=84, height=84, rx=16, fill="#e6f6ff", opacity=0.55),
                       k.glint(16, 14, 34, 10), k.text(48, 66, digit, size=54, fill=k.colour("sky", 2)))
    cubes = [draw("IceMachine_ice_%s" % d, 96, 96, lambda p, d=d: cube(p, d)) for d in cube_digits]
    back = draw("IceMachine_back", W, H, lambda p: wall(p, "sky"),
                lambda p: k.rounded(p, 80, 90, 480, 580, "white", radius=40),
                lambda p: plate(p, 100, 140, 440, 160, k.colour("grey", 1), radius=24),
                lambda p: k.group(k.el("rect", x=120, y=410, width=400, height=200, rx=30,
                                       fill=k.vertical(p, "#3b4a5e", "#6f86a3")),
                                  k.el("rect", x=140, y=560, width=360, height=30, rx=12, fill=k.metal(p),
                                       **k.outline("grey", 2)),
                                  k.highlight_stroke("M150 425 H330")))
    lamps = [sk.image("lamp_%d" % n, unlit(n), [x, 520], [100, 100]) for n, x in enumerate(xs, start=1)]
    buttons = [button(str(n), [x, 520], [100, 100], lit[n - 1], tag=n, opacity=0) for n, x in enumerate(xs, start=1)]
    ice = [sk.image("ice_%d" % (i + 1), cubes[i], [x, 240], [96, 96], visible=False) for i, x in enumerate(xs)]
    lock_view("IceMachine", back, lamps + buttons + ice, sign_at=(320, 660), sign_size=150)


def yellow_drawer_input_top():
    centre, radius = (320, 370), 210
    pair = draw_pair("YellowDrawerInputTop_button", 90, 90,
                     lambda p: k.group(k.el("circle", cx=45, cy=47, r=41, fill=k.shade("lemon", -0.4)),
                                       k.candy_disc(p, 45, 43, 40, "lemon"),
                                       k.el("circle", cx=45, cy=43, r=24, fill="none", stroke=k.colour("lemon", 2),
                                            stroke_width=3, opacity=0.5)))
    glow = draw("YellowDrawerInputTop_glow", 100, 100,
                lambda p: k.group(k.el("circle", cx=50, cy=50, r=49, fill="#fff6c2", opacity=0.7),
                                  k.el("circle", cx=50, cy=50, r=38, fill="#ffe27a", stroke="#ffffff", stroke_width=5)))

    def board(p):
        cx, cy = centre[0], H - centre[1]
        out = [k.shadow(p, cx + 12, cy + 16, 250, 250),
               k.el("circle", cx=cx, cy=cy, r=255, fill=k.wood(p, "wafer"), **k.outline("wafer")),
               k.el("circle", cx=cx, cy=cy, r=225, fill="none", stroke=k.shade("wafer", -0.25), stroke_width=4,
                    opacity=0.7)]
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            out.append(k.el("path", d="M%.1f %.1f L%.1f %.1f" % (cx + 70 * math.sin(a), cy - 70 * math.cos(a),
                                                                  cx + 240 * math.sin(a), cy - 240 * math.cos(a)),
                            stroke=k.shade("wafer", -0.3), stroke_width=3, opacity=0.6))
        out.append(k.candy_disc(p, cx, cy, 70, "strawberry"))
        return k.group(*out)
    back = draw("YellowDrawerInputTop_back", W, H, lambda p: wall(p, "lemon"), board)
    spots = []
    for n in range(1, 9):
        a = math.radians((n - 1) * 45)     # clockwise from the top
        spots.append((n, centre[0] + radius * math.sin(a), centre[1] + radius * math.cos(a)))
    buttons = [button("button_%d" % n, [x, y], [90, 90], pair, tag=n) for n, x, y in spots]
    lights = [sk.image(str(n), glow, [x, y], size=[100, 100], visible=False) for n, x, y in spots]
    lock_view("YellowDrawerInputTop", back, buttons + lights, sign_at=centre, sign_size=260)


def girl_suitcase_input():
    pair = draw_pair("GirlSuitcaseInput_wheel", 110, 163,
                     lambda p: k.digit_wheel(p, 3, 1, 104, 158, "", fill="cream"))
    back = draw("GirlSuitcaseInput_back", W, H, lambda p: wall(p, "pink"),
                lambda p: k.el("rect", x=0, y=0, width=W, height=H,
                               fill=k.dots(p, k.colour("pink", 1), k.colour("pink", 0), 60, 5), opacity=0.35),
                lambda p: plate(p, 80, 236, 480, 240, k.colour("grey", 1), radius=30),
                lambda p: k.group(*[well(p, x - 62, 270, 124, 174, "grey") for x in row(3, 140)]))
    wheels = [button(str(n), [x, 380], [110, 163], pair, tag=n, title="0", titleSize=80,
                     titleColor=list(k._rgb(k.INK)))
              for n, x in enumerate(row(3, 140), start=1)]
    lock_view("GirlSuitcaseInput", back, wheels, sign_at=(320, 590), sign_size=220)


def selector_view(class_name, fill, plate_fill, pictures, count, box, spacing, socket_fill, y=380,
                  picture_size=(84, 84), plate_pad=40):
    pair = socket_pair(class_name + "_socket", box[0], box[1] + 3, socket_fill)
    xs = row(count, spacing)
    left = xs[0] - box[0] / 2 - plate_pad
    top = H - y - box[1] / 2 - plate_pad
    back = draw(class_name + "_back", W, H, lambda p: wall(p, fill),
                lambda p: plate(p, left, top, W - 2 * left, box[1] + 2 * plate_pad, plate_fill))
    buttons = [value_button(n, [x, y], [box[0], box[1] + 3], pair,
                            [centred(pic, picture_size, box) for pic in pictures])
               for n, x in enumerate(xs, start=1)]
    lock_view(class_name, back, buttons, sign_at=(320, y), sign_size=300)


def tool_box_input():
    selector_view("ToolBoxInput", "strawberry", k.colour("grey", 1), shape_pictures(), 4, [116, 116], 136, "cream")


def yellow_drawer_input_bottom():
    selector_view("YellowDrawerInputBottom", "lemon", k.colour("lavender", 2), sky_pictures(), 3, [130, 130], 160,
                  "#3d3a78", picture_size=(96, 96))


def atm_input_bottom():
    # Eight chocolate pieces in a row: the almonds go on them as on the unwrapped chocolate.
    selector_view("AtmInputBottom", "grey", k.colour("chocolate", 2), almond_pictures(), 8, [68, 100], 76, "chocolate",
                  picture_size=(60, 84), plate_pad=24)


def street_phone_input():
    selector_view("StreetPhoneInput", "mint", k.colour("grey", 2), suit_pictures(), 5, [106, 106], 120, "white",
                  picture_size=(80, 80), plate_pad=24)


def blue_drawer_input_center():
    selector_view("BlueDrawerInputCenter", "sky", k.colour("sky", 2), flavour_pictures(), 4, [126, 150], 140, "white",
                  picture_size=(92, 92))


def bar_view(class_name, fill, plate_fill, count, spacing, box, y, values, groove_fill, extra=lambda n: []):
    pair = socket_pair(class_name + "_groove", box[0], box[1] + 3, groove_fill, radius=box[0] // 2 - 4)
    xs = row(count, spacing)
    left = xs[0] - box[0] / 2 - 36
    top = H - y - box[1] / 2 - 36
    back = draw(class_name + "_back", W, H, lambda p: wall(p, fill),
                lambda p: plate(p, left, top, W - 2 * left, box[1] + 72, plate_fill))
    bars = [value_button(n, [x, y], [box[0], box[1] + 3], pair, values(n), extra=extra(n))
            for n, x in enumerate(xs, start=1)]
    lock_view(class_name, back, bars, sign_at=(320, y), sign_size=320)


def treasure_box_input():
    colours = ["strawberry", "lemon", "mint", "sky"]
    rings = {c: ring_picture(c) for c in colours}
    caps = {c: draw("TreasureBoxInput_cap_%s" % c, 100, 30,
                    lambda p, c=c: k.el("rect", x=4, y=3, width=92, height=24, rx=12, fill=k.glossy(p, c),
                                        **k.outline(c, 2)))
            for c in colours}
    box = [100, 420]
    bar_view("TreasureBoxInput", "chocolate", k.colour("wafer", 2), 4, 125, box, 360,
             lambda n: [sk.image(None, rings[colours[n - 1]], [box[0] / 2, 70 + (v - 1) * 95], size=[84, 74])
                        for v in range(1, 5)],
             "chocolate",
             extra=lambda n: [sk.image("colour", caps[colours[n - 1]], [box[0] / 2, box[1] - 14], [100, 30])])


def yellow_drawer_input_center():
    fire = flame_picture()
    candle = draw("YellowDrawerInputCenter_candle", 48, 124,
                  lambda p: k.group(k.el("rect", x=6, y=10, width=36, height=110, rx=8,
                                         fill=k.horizontal(p, "cream", "wafer", "#ffffff"), **k.outline("cream", 2)),
                                    k.el("path", d="M24 10 V0", stroke=k.INK, stroke_width=3)))
    box = [110, 460]
    bar_view("YellowDrawerInputCenter", "lemon", k.colour("chocolate", 1), 4, 130, box, 370,
             lambda n: [sk.image(None, fire, [box[0] / 2, 170 + (v - 1) * 62], size=[44, 58]) for v in range(1, 6)],
             "chocolate", extra=lambda n: [sk.image("candle", candle, [box[0] / 2, 76], [48, 124])])


def blue_drawer_input_bottom():
    fruit = olive_picture()
    box = [100, 380]
    bar_view("BlueDrawerInputBottom", "sky", k.colour("strawberry", 1), 5, 118, box, 370,
             lambda n: [sk.image(None, fruit, [box[0] / 2, 60 + (v - 1) * 86], size=[60, 48]) for v in range(1, 5)],
             "lemon")


def blue_drawer_input_top():
    size = 190
    faces = {}
    for colour in ("strawberry", "mint", "sky"):
        def build(p, colour=colour):
            c = size / 2
            out = [k.el("circle", cx=c, cy=c, r=c - 3, fill=k.surface(p, colour), **k.outline(colour)),
                   k.el("circle", cx=c, cy=c, r=c - 16, fill=k.glossy(p, "white"), stroke=k.shade(colour, -0.2),
                        stroke_width=3)]
            for v in range(1, 11):
                a = math.radians((v - 1) * 36)
                out.append(k.text(c + 62 * math.sin(a), c - 62 * math.cos(a) + 10, str(v), size=28 if v < 10 else 24))
            return k.group(*out)
        faces[colour] = draw_pair("BlueDrawerInputTop_dial_%s" % colour, size, size + 2, build)
    needle = draw("BlueDrawerInputTop_needle", 20, 44,
                  lambda p: k.group(k.el("path", d="M10 2 L16 40 H4 Z", fill=k.colour("chocolate", 2)),
                                    k.el("circle", cx=10, cy=40, r=4, fill=k.colour("chocolate", 2))))
    hub = draw("BlueDrawerInputTop_hub", 32, 32, lambda p: k.candy_disc(p, 16, 16, 13, "lemon", weight=2))
    back = draw("BlueDrawerInputTop_back", W, H, lambda p: wall(p, "sky"),
                lambda p: plate(p, 14, 206, 612, 260, k.colour("sky", 2)))
    dials = []
    for n, (x, colour) in enumerate(zip(row(3, 204), ["strawberry", "mint", "sky"]), start=1):
        c = size / 2
        needles = [sk.group(None, children=[sk.image("needle", needle, [c, c], size=[18, 40], anchor=[0.5, 0],
                                                     rotation=(v - 1) * 36)]) for v in range(1, 11)]
        dials.append(button(str(n), [x, 400], [size, size + 2], faces[colour],
                            children=[dict(nd, name=str(v), visible=False) for v, nd in enumerate(needles, start=1)] +
                            [sk.image("hub", hub, [c, c], [32, 32])]))
    lock_view("BlueDrawerInputTop", back, dials, sign_at=(320, 400), sign_size=300)


def atm_input_top():
    keys = []
    for i in range(9):
        pair = draw_pair("AtmInputTop_key_%d" % (i + 1), 100, 92,
                         lambda p, i=i: k.keypad_key(p, 3, 2, 94, 80, str(i + 1), "white", size=44))
        x = 330 + (i % 3) * 120
        y = 500 - (i // 3) * 110
        keys.append(button(str(i + 1), [x, y], [100, 92], pair, tag=i))
    slot = draw_pair("AtmInputTop_slot", 64, 182,
                     lambda p: k.group(k.el("rect", x=2, y=0, width=60, height=178, rx=14, fill=k.metal(p),
                                            **k.outline("grey")),
                                       k.el("rect", x=26, y=16, width=12, height=146, rx=6, fill=k.INK),
                                       k.el("path", d="M20 12 V166", stroke="#3ddc84", stroke_width=3, opacity=0.8)))
    # The card's left end is left clear: in the slot it lies off the screen's edge, past the reader's plate.
    card = draw("AtmInputTop_card", 150, 92,
                lambda p: k.group(k.el("rect", x=48, y=12, width=99, height=68, rx=10, fill=k.surface(p, "sky"),
                                       **k.outline("sky")),
                                  k.el("rect", x=58, y=28, width=24, height=18, rx=4, fill=k.surface(p, "lemon"),
                                       **k.outline("lemon", 2)),
                                  k.el("rect", x=48, y=56, width=99, height=10, fill=k.colour("sky", 2))))
    back = draw("AtmInputTop_back", W, H, lambda p: wall(p, "grey"),
                lambda p: k.group(k.el("rect", x=22, y=58, width=596, height=116, rx=18, fill=k.metal(p),
                                       **k.outline("grey")),
                                  k.el("rect", x=34, y=70, width=572, height=92, rx=12,
                                       fill=k.vertical(p, "#1f4b3c", "#2f6b55")),
                                  k.highlight_stroke("M50 78 H300", opacity=0.25)),
                lambda p: plate(p, 256, 172, 380, 346, k.colour("grey", 1), radius=24, screws=False))
    lock_view("AtmInputTop", back, [
        sk.text("label", "", [320, 620], size=34, color=[200, 255, 210]),
        # The card: faded in, then slid into the slot (at the card slot's centre) by the code. It lies
        # under the slot's plate, so that once in only its end sticks out of the reader.
        sk.image("action", card, [180, 467], [150, 92], opacity=0),
        button("card", [35, 467], [64, 182], slot),
        *keys,
    ], sign_at=(450, 390), sign_size=300)


VIEWS = (post_input, ice_machine, yellow_drawer_input_top, girl_suitcase_input, tool_box_input, treasure_box_input,
         yellow_drawer_input_center, yellow_drawer_input_bottom, atm_input_bottom, street_phone_input,
         blue_drawer_input_top, blue_drawer_input_center, blue_drawer_input_bottom, atm_input_top)


if __name__ == "__main__":
    sk.generate(VIEWS)
